// The joint's drawing as laid out in its picture: labels clear of every line and inside the
// picture, the reaction on the support plate, the thrusts named by their bar's number, and a
// word when the data put a bar past the end of the notched member.
#include "NodiEsempio.h"

#include "report/DisegnoNodo.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The tie 16 cm deep, the rafter 24 cm at 25°, a short heel; a deeper notch on a 20 cm tie.
DisegnoNodo CatenaPuntone(double hCatena, double hPuntone, double alfa, double tv, double lv, double la, double r)
{
    DisegnoNodo d;
    d.forma = DisegnoNodo::Forma::CatenaPuntone;
    d.hIntagliata = hCatena;
    d.appoggio = la;
    d.reazione = r;
    DisegnoNodo::Dente t;
    t.tv = tv;
    t.lv = lv;
    t.gamma = alfa;
    t.h = hPuntone;
    t.N = 25;
    t.asta = 2;
    d.denti.push_back(t);
    return d;
}

std::shared_ptr<clsNodo> Arretrato(std::shared_ptr<clsNodo> n)
{
    const std::string semplice = " a Dente Semplice";
    n->TipoNodo = n->TipoNodo.substr(0, n->TipoNodo.size() - semplice.size()) + " a Dente Arretrato";
    return n;
}

struct Caso {
    const char* nome;
    DisegnoNodo disegno;
    std::vector<QString> spinte;   // the thrusts' labels, as they begin
};

std::vector<Caso> Casi()
{
    DisegnoNodo corto = CatenaPuntone(160, 240, 25, 30, 80, 120, 12);
    DisegnoNodo profondo = CatenaPuntone(200, 200, 30, 40, 200, 150, 25);
    DisegnoNodo arretratoCorto = CatenaPuntone(160, 240, 35, 30, 30, 0, 0);
    arretratoCorto.arretrato = true;
    return {
        {"tie-rafter with support", DisegnoDi(*NodiEsempio::CatenaPuntone(true)), {QStringLiteral("N2 = ")}},
        {"tie-rafter, short heel", corto, {QStringLiteral("N2 = ")}},
        {"tie-rafter, tv 4 cm", profondo, {QStringLiteral("N2 = ")}},
        {"rear-step tie-rafter, short heel", arretratoCorto, {QStringLiteral("N2 = ")}},
        {"rear-step tie-rafter", DisegnoDi(*Arretrato(NodiEsempio::CatenaPuntone(true))), {QStringLiteral("N2 = ")}},
        {"rafter-strut", DisegnoDi(*NodiEsempio::PuntoneSaetta()), {QStringLiteral("N3 = ")}},
        {"king post, rafters", DisegnoDi(*NodiEsempio::Monaco("Monaco Puntoni a Dente Semplice")),
         {QStringLiteral("N1 = "), QStringLiteral("N3 = ")}},
        {"king post, struts", DisegnoDi(*NodiEsempio::Monaco("Monaco Saette a Dente Semplice")),
         {QStringLiteral("N1 = "), QStringLiteral("N3 = ")}},
    };
}

bool Taglia(const QRectF& r, const QLineF& l)
{
    if (r.contains(l.p1()) || r.contains(l.p2()))
        return true;
    for (const QLineF& lato : {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
                               QLineF(r.bottomRight(), r.bottomLeft()), QLineF(r.bottomLeft(), r.topLeft())})
        if (l.intersects(lato, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

std::vector<QLineF> Lati(const QPolygonF& q)
{
    std::vector<QLineF> lati;
    for (int k = 0; k < q.size(); ++k)
        lati.emplace_back(q[k], q[(k + 1) % q.size()]);
    return lati;
}

}  // namespace

// At the PDF's resolution and the screen's, every label lies inside the picture and crosses
// no outline, dimension, arc, arrow or other label.
TEST(DisegnoNodo, LabelsLieInsideThePictureClearOfEveryLine)
{
    for (const int dpi : {96, 600}) {
        QImage dispositivo(10, 10, QImage::Format_RGB32);
        dispositivo.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
        dispositivo.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
        for (const Caso& caso : Casi()) {
            SCOPED_TRACE(std::string(caso.nome) + " at " + std::to_string(dpi) + " dpi");
            ASSERT_TRUE(caso.disegno.Valido());
            const QSizeF mm = DimensioneDisegno(caso.disegno);
            const QRectF area(QPointF(0, 0), mm * (dpi / 25.4));
            const ImpiantoDisegno imp = Impianta(area, caso.disegno, &dispositivo);
            ASSERT_FALSE(imp.testi.empty());
            std::vector<QLineF> linee = imp.linee;
            linee.insert(linee.end(), imp.forze.begin(), imp.forze.end());
            for (const auto& p : imp.poligoni)
                for (const QLineF& l : Lati(p.punti))
                    linee.push_back(l);
            for (const QPolygonF& p : imp.punte)
                for (const QLineF& l : Lati(p))
                    linee.push_back(l);
            for (std::size_t i = 0; i < imp.testi.size(); ++i) {
                const auto& t = imp.testi[i];
                EXPECT_TRUE(area.contains(t.riquadro)) << t.testo.toStdString();
                for (const QLineF& l : linee)
                    EXPECT_FALSE(Taglia(t.riquadro, l)) << t.testo.toStdString();
                for (std::size_t j = i + 1; j < imp.testi.size(); ++j)
                    EXPECT_FALSE(t.riquadro.intersects(imp.testi[j].riquadro))
                        << t.testo.toStdString() << " / " << imp.testi[j].testo.toStdString();
            }
            // Each thrust named by its bar's number, as the editor's tabs name the bar.
            for (const QString& spinta : caso.spinte)
                EXPECT_EQ(std::count_if(imp.testi.begin(), imp.testi.end(),
                                        [&](const ImpiantoDisegno::Testo& t) { return t.testo.startsWith(spinta); }),
                          1)
                    << spinta.toStdString();
            for (const auto& t : imp.testi)
                EXPECT_FALSE(t.testo.startsWith(QStringLiteral("N = "))) << "a thrust without its bar's number";
        }
    }
}

// The reaction's arrow pushes on the middle of the support plate's underside.
TEST(DisegnoNodo, TheReactionPushesOnTheSupportPlate)
{
    QImage dispositivo(10, 10, QImage::Format_RGB32);
    for (const DisegnoNodo& d : {DisegnoDi(*NodiEsempio::CatenaPuntone(true)), CatenaPuntone(160, 240, 25, 30, 80, 120, 12)}) {
        const QRectF area(QPointF(0, 0), DimensioneDisegno(d) * 4);
        const ImpiantoDisegno imp = Impianta(area, d, &dispositivo);
        const auto piastra = std::find_if(imp.poligoni.begin(), imp.poligoni.end(),
                                          [](const ImpiantoDisegno::Poligono& p) { return p.colore == QColor(0xc8, 0xc8, 0xc8); });
        ASSERT_NE(piastra, imp.poligoni.end());
        const QRectF r = piastra->punti.boundingRect();
        ASSERT_EQ(imp.forze.size(), 2u) << "the thrust and the reaction";
        const auto verticale = std::find_if(imp.forze.begin(), imp.forze.end(),
                                            [](const QLineF& l) { return std::abs(l.dx()) < 1e-9; });
        ASSERT_NE(verticale, imp.forze.end()) << "the reaction is vertical";
        const QLineF& reazione = *verticale;
        EXPECT_NEAR(reazione.p2().y(), r.bottom(), 1e-6) << "the head on the plate's underside";
        EXPECT_NEAR(reazione.p2().x(), r.center().x(), 1e-6);
        EXPECT_GT(reazione.p1().y(), reazione.p2().y()) << "pushing up";
    }
}

// A heel too short for the bar's depth puts the bar past the member's end: the report says
// so beside the drawing; a drawing that fits says nothing.
TEST(DisegnoNodo, ABarPastTheMembersEndIsToldBesideTheDrawing)
{
    DisegnoNodo arretratoCorto = CatenaPuntone(160, 240, 35, 30, 30, 0, 0);
    arretratoCorto.arretrato = true;
    const QString avviso = AvvisoDisegno(arretratoCorto);
    EXPECT_TRUE(avviso.startsWith(QStringLiteral("Nota al disegno: il Puntone sporge oltre l'estremità della Catena")))
        << avviso.toStdString();
    EXPECT_TRUE(avviso.contains(QStringLiteral("Lv = 3,00 cm"))) << avviso.toStdString();
    DisegnoNodo lungo = arretratoCorto;
    lungo.denti[0].lv = 400;
    EXPECT_EQ(AvvisoDisegno(lungo), QString());
    for (const auto& n : {NodiEsempio::CatenaPuntone(true), NodiEsempio::PuntoneSaetta(),
                          NodiEsempio::Monaco("Monaco Puntoni a Dente Semplice")})
        EXPECT_EQ(AvvisoDisegno(DisegnoDi(*n)), QString()) << n->TipoNodo;
}

namespace {

// The points of the picture's n-th outline ("<path d="M x y L x y ... Z"").
QPolygonF Contorno(const QString& svg, int n)
{
    static const QRegularExpression percorso(QStringLiteral("<path d=\"M ([^\"]*) Z\""));
    auto it = percorso.globalMatch(svg);
    for (int k = 0; it.hasNext(); ++k) {
        const QRegularExpressionMatch m = it.next();
        if (k != n)
            continue;
        QPolygonF q;
        const QStringList v = m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int i = 0; i + 1 < v.size(); i += 3)   // "x y L x y L ..."
            q << QPointF(v[i].toDouble(), v[i + 1].toDouble());
        return q;
    }
    return {};
}

double Lato(const QPointF& a, const QPointF& b, const QPointF& p)
{
    return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
}

}  // namespace

// The editor's rafter–strut pictures mark θ where the verification takes it, between the lower
// rafter and the strut (θ = 180° − α1 − α3): beyond the rafter's lower face and beyond the
// strut's near edge, not in the angle between the strut and the upper rafter.
TEST(DisegnoNodo, TheRafterStrutPicturesMarkThetaBetweenTheLowerRafterAndTheStrut)
{
    for (const char* nome : {"DisegnoPuntoneSaetta.svg", "DisegnoPuntoneSaettaArretrato.svg"}) {
        SCOPED_TRACE(nome);
        QFile file(QStringLiteral(TREVON_RISORSE "/") + QString::fromLatin1(nome));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        const QRegularExpressionMatch theta =
            QRegularExpression(QStringLiteral("<text x=\"([0-9.]+)\" y=\"([0-9.]+)\"[^>]*>\u03b8</text>")).match(svg);
        ASSERT_TRUE(theta.hasMatch());
        const QPointF t(theta.captured(1).toDouble(), theta.captured(2).toDouble());
        const QPolygonF puntone = Contorno(svg, 0);
        const QPolygonF saetta = Contorno(svg, 1);
        ASSERT_GE(puntone.size(), 4);
        ASSERT_GE(saetta.size(), 4);
        auto centro = [](const QPolygonF& q) {
            QPointF c;
            for (const QPointF& p : q)
                c += p;
            return c / q.size();
        };
        // The rafter's lower face below the joint, and the strut's near edge.
        EXPECT_LT(Lato(puntone[0], puntone[1], t) * Lato(puntone[0], puntone[1], centro(puntone)), 0);
        EXPECT_LT(Lato(saetta[2], saetta[3], t) * Lato(saetta[2], saetta[3], centro(saetta)), 0);
    }
}
