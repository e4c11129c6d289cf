#include "report/DisegnoNodo.h"

#include "report/FormatiRelazione.h"

#include "calcolo/DettagliCostruttivi.h"
#include "calcolo/TipiNodo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cmath>

using FormatiRelazione::Fixed2;

namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double gradi) { return gradi * kPi / 180.0; }

// Each notch is built in its own frame: the notched member's face along x, the member below
// (y < 0), the incoming bar above, the heel toward -x from the origin, where the loaded face
// meets the member's face. The bar's far edge meets the face at R.
// Front step: the front face runs down to Q at depth tv, the seat face back up to R
// (R.x = h / sin γ), as the verification lays the two faces out.
// Rear step: the bar's end, cut square to its axis, runs from the origin down to Z at depth tv
// on the far edge (the face tv / cos γ long); a notch deeper than h·cos γ leaves the near edge
// ending on that face.
struct Intaglio {
    std::vector<QPointF> fondo;   // the bar's outline below the member's face, near edge to R
    QPointF piede;                // where the near edge ends
    QPointF R;
    QPointF d;     // direction of the bar, away from the joint
    QPointF n;     // across the bar, from the near edge to the far one
    double xTv = 0;   // where the notch depth is measured
    double l1 = 0;    // drawn length of the near edge
    double l2 = 0;    // of the far edge: the bar's end is cut square
};

double Scalare(const QPointF& a, const QPointF& b) { return a.x() * b.x() + a.y() * b.y(); }

Intaglio Costruisci(const DisegnoNodo::Dente& t, bool arretrato)
{
    const double g = Rad(t.gamma);
    Intaglio i;
    i.d = QPointF(std::cos(g), std::sin(g));
    i.n = QPointF(std::sin(g), -std::cos(g));
    const QPointF O(0, 0);
    if (!arretrato) {
        const QPointF Q(t.tv * std::tan(g / 2.0), -t.tv);
        i.R = QPointF(t.h / std::sin(g), 0.0);
        i.piede = O;
        i.fondo = {O, Q, i.R};
    } else {
        const QPointF Z(t.tv * std::tan(g), -t.tv);
        i.R = Z + (t.tv / std::sin(g)) * i.d;
        const QPointF P(i.R.x() - t.h / std::sin(g), 0.0);
        i.xTv = Z.x();
        if (P.x() <= 0.0) {
            i.piede = P;
            i.fondo = {P, O, Z, i.R};
        } else {
            // The near edge meets the end face below the member's face.
            const QPointF faccia = Z - O;
            const double u = (P.x() * i.d.y() - P.y() * i.d.x()) / (faccia.x() * i.d.y() - faccia.y() * i.d.x());
            i.piede = O + u * faccia;
            i.fondo = {i.piede, Z, i.R};
        }
    }
    i.l1 = std::max(0.0, t.h * std::cos(g) / std::sin(g)) + 2.2 * t.h;
    i.l2 = i.l1 - Scalare(i.R - i.piede, i.d);
    return i;
}

struct Poligono {
    QPolygonF punti;
    QColor colore;
};
struct Quota {
    QPointF a, b;       // measured points
    QPointF scarto;     // from the measured points to the dimension line
    QString testo;
    QPointF lato;       // where the label goes from the line's middle; null: away from the line
};
struct Arco {
    QPointF centro;
    double raggio = 0;
    QPointF da, a;      // unit directions of the two sides
    QString testo;
};
struct Freccia {
    QPointF coda, punta;
    QString testo;
    bool etichettaAlFianco = false;   // the label beside the shaft, not beyond the tail
};

// The drawing in world coordinates (mm, y upward).
struct Scena {
    std::vector<Poligono> poligoni;
    std::vector<Quota> quote;
    std::vector<Arco> archi;
    std::vector<Freccia> frecce;

    QRectF Limiti() const
    {
        QRectF r;
        auto include = [&r](const QPointF& p) {
            r = r.isNull() ? QRectF(p, QSizeF(1e-9, 1e-9)) : r.united(QRectF(p, QSizeF(1e-9, 1e-9)));
        };
        for (const Poligono& p : poligoni)
            for (const QPointF& q : p.punti)
                include(q);
        for (const Quota& q : quote) {
            include(q.a + q.scarto);
            include(q.b + q.scarto);
        }
        // An arrow's label lies beyond its tail, or beside it.
        for (const Freccia& f : frecce)
            include(f.etichettaAlFianco ? f.coda : f.coda + 0.6 * (f.coda - f.punta));
        return r;
    }
};

const QColor kMembro(0xf1, 0xdf, 0xbd);
const QColor kAsta(0xe2, 0xc6, 0x92);
const QColor kAppoggio(0xc8, 0xc8, 0xc8);

QString Cm(double mm) { return Fixed2(static_cast<float>(mm / 10.0)).trimmed() + QStringLiteral(" cm"); }
QString Gradi(double g) { return Fixed2(static_cast<float>(g)).trimmed() + QStringLiteral("\u00b0"); }
QString Kn(double kn) { return Fixed2(static_cast<float>(kn)).trimmed() + QStringLiteral(" kN"); }

QPointF Unita(const QPointF& v)
{
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : v;
}

// One notch and its bar, mapped by t from the notch frame to the world. The member itself
// is drawn by the caller. simboloAngolo names the angle γ as the report does.
void AggiungiDente(Scena& s, const DisegnoNodo::Dente& dente, bool arretrato, const QTransform& t,
                   const QString& simboloAngolo)
{
    const Intaglio i = Costruisci(dente, arretrato);
    const QPointF O(0, 0);
    QPolygonF asta;
    for (const QPointF& p : i.fondo)
        asta << p;
    asta << i.R + i.l2 * i.d << i.piede + i.l1 * i.d;
    s.poligoni.push_back({t.map(asta), kAsta});

    const double h = dente.h;
    // Depth of the notch, beside the loaded face inside the member.
    const QPointF alto(i.xTv, 0);
    s.quote.push_back({t.map(alto), t.map(QPointF(i.xTv, -dente.tv)), t.map(QPointF(-0.12 * h, 0)) - t.map(O),
                       QStringLiteral("tv") + dente.pedice + QStringLiteral(" = ") + Cm(dente.tv),
                       t.map(QPointF(-0.35, 1.0)) - t.map(O)});
    // The heel along the face, outside the member.
    if (dente.lv > 0)
        s.quote.push_back({t.map(QPointF(-dente.lv, 0)), t.map(O), t.map(QPointF(0, 0.75 * h)) - t.map(O),
                           QStringLiteral("Lv") + dente.pedice + QStringLiteral(" = ") + Cm(dente.lv), QPointF()});
    // The bar's depth across it, near its end.
    const QPointF a = i.piede + 0.8 * std::min(i.l1, i.l2) * i.d;
    s.quote.push_back({t.map(a), t.map(a + h * i.n), QPointF(0, 0), QStringLiteral("h = ") + Cm(h),
                       t.map(i.d) - t.map(O)});
    // The angle between the bar and the member, at R.
    s.archi.push_back({t.map(i.R), 0.9 * h, Unita(t.map(i.R + QPointF(1, 0)) - t.map(i.R)),
                       Unita(t.map(i.R + i.d) - t.map(i.R)), simboloAngolo + QStringLiteral(" = ") + Gradi(dente.gamma)});
    // The thrust along the bar's axis, toward the joint.
    const QPointF asse = i.piede + 0.5 * h * i.n;
    // Named N and the bar's number, as the editor's tabs and pictures name it.
    if (dente.N > 0)
        s.frecce.push_back({t.map(asse + (i.l1 + 1.6 * h) * i.d), t.map(asse + (i.l1 + 0.3 * h) * i.d),
                            QStringLiteral("N%1 = ").arg(dente.asta) + Kn(dente.N)});
}

QPolygonF Rettangolo(double x0, double y0, double x1, double y1)
{
    return QPolygonF({QPointF(x0, y0), QPointF(x1, y0), QPointF(x1, y1), QPointF(x0, y1)});
}

Scena CatenaPuntone(const DisegnoNodo& d)
{
    Scena s;
    const DisegnoNodo::Dente& dente = d.denti.front();
    const Intaglio i = Costruisci(dente, d.arretrato);
    const double hn = d.hIntagliata;
    const double sinistra = -dente.lv;
    const double destra = i.R.x() + std::max(dente.lv, 1.5 * hn);
    s.poligoni.push_back({Rettangolo(sinistra, 0, destra, -hn), kMembro});
    s.quote.push_back({QPointF(destra, 0), QPointF(destra, -hn), QPointF(0.25 * hn, 0),
                       QStringLiteral("h = ") + Cm(hn), QPointF()});
    if (d.appoggio > 0) {
        // The wall plate under the joint, centred under the seat of the rafter.
        const double centro = i.R.x() / 2.0;
        const double x0 = centro - d.appoggio / 2.0;
        const double x1 = centro + d.appoggio / 2.0;
        const double sotto = -hn - 0.3 * hn;
        s.poligoni.push_back({Rettangolo(x0, -hn, x1, sotto), kAppoggio});
        // The reaction pushes up on the plate's middle; the bearing length is measured below
        // the arrow's tail.
        const double coda = sotto - 0.8 * hn;
        s.quote.push_back({QPointF(x0, sotto), QPointF(x1, sotto), QPointF(0, coda - 0.25 * hn - sotto),
                           QStringLiteral("La = ") + Cm(d.appoggio), QPointF()});
        if (d.reazione != 0)
            s.frecce.push_back({QPointF(centro, coda), QPointF(centro, sotto),
                                QStringLiteral("R = ") + Kn(std::fabs(d.reazione)), true});
    }
    AggiungiDente(s, dente, d.arretrato, QTransform(), QStringLiteral("\u03b1"));
    return s;
}

Scena PuntoneSaetta(const DisegnoNodo& d)
{
    Scena s;
    const DisegnoNodo::Dente& dente = d.denti.front();
    const Intaglio i = Costruisci(dente, d.arretrato);
    const double hn = d.hIntagliata;
    const double lato = std::max(2.0 * hn, 1.5 * dente.h);
    // The rafter runs along its inclination; the strut comes from below, θ from the lower rafter.
    QTransform t;
    t.rotate(d.inclinazione + 180.0);
    s.poligoni.push_back({t.map(Rettangolo(-lato, 0, i.R.x() + lato, -hn)), kMembro});
    s.quote.push_back({t.map(QPointF(-lato, 0)), t.map(QPointF(-lato, -hn)), t.map(QPointF(-0.25 * hn, 0)),
                       QStringLiteral("h = ") + Cm(hn), QPointF()});
    AggiungiDente(s, dente, d.arretrato, t, QStringLiteral("\u03b8"));
    return s;
}

Scena Monaco(const DisegnoNodo& d, bool dalBasso)
{
    Scena s;
    const double hp = d.hIntagliata;
    const DisegnoNodo::Dente& sx = d.denti[0];
    const DisegnoNodo::Dente& dx = d.denti[1];
    // A rear step's post has no heel: it is drawn a little past its notches.
    auto tratto = [hp](const DisegnoNodo::Dente& t) { return t.lv > 0 ? t.lv : 0.8 * hp; };
    const double tallone = std::max(tratto(sx), tratto(dx));
    const double corsa =
        std::max(Costruisci(sx, d.arretrato).R.x(), Costruisci(dx, d.arretrato).R.x()) + 1.5 * hp;
    // The post's end is where the heels end: above the notches for rafters, below for struts.
    const double verso = dalBasso ? -1.0 : 1.0;
    const double estremo = verso * tallone;
    const double altro = -verso * corsa;
    s.poligoni.push_back({Rettangolo(-hp / 2, std::min(estremo, altro), hp / 2, std::max(estremo, altro)), kMembro});
    s.quote.push_back({QPointF(-hp / 2, altro), QPointF(hp / 2, altro), QPointF(0, -verso * 0.3 * hp),
                       QStringLiteral("h = ") + Cm(hp), QPointF()});
    // Notch frame: x along the post away from the heel, y outward from the post's face.
    for (int lato = 0; lato < 2; ++lato) {
        const DisegnoNodo::Dente& dente = d.denti[static_cast<std::size_t>(lato)];
        const double segnoX = lato == 0 ? -1.0 : 1.0;
        const double y0 = estremo - verso * tratto(dente);
        // (x, y) -> (segnoX·y + face, -verso·x + y0)
        const QTransform t(0, -verso, segnoX, 0, segnoX * hp / 2, y0);
        AggiungiDente(s, dente, d.arretrato, t, QStringLiteral("\u03b8") + dente.pedice);
    }
    return s;
}

Scena ScenaDi(const DisegnoNodo& d)
{
    switch (d.forma) {
    case DisegnoNodo::Forma::CatenaPuntone:
        return CatenaPuntone(d);
    case DisegnoNodo::Forma::PuntoneSaetta:
        return PuntoneSaetta(d);
    case DisegnoNodo::Forma::MonacoPuntoni:
        return Monaco(d, false);
    case DisegnoNodo::Forma::MonacoSaette:
        return Monaco(d, true);
    case DisegnoNodo::Forma::Nessuna:
        break;
    }
    return {};
}

constexpr double kLarghezza = 120.0;   // mm on paper

bool Finito(double v) { return std::isfinite(v); }

QPolygonF Punta(const QPointF& punta, const QPointF& verso, double lunghezza)
{
    const QPointF u = Unita(verso);
    const QPointF n(-u.y(), u.x());
    return QPolygonF({punta, punta - lunghezza * u + 0.35 * lunghezza * n, punta - lunghezza * u - 0.35 * lunghezza * n});
}

bool Attraversa(const QRectF& r, const QLineF& l)
{
    if (r.contains(l.p1()) || r.contains(l.p2()))
        return true;
    const QLineF lati[4] = {{r.topLeft(), r.topRight()}, {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()}, {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& lato : lati)
        if (l.intersects(lato, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// Places a label near a point, away from it along a direction: the nearest place, turning
// from that direction as little as it can, where the label lies inside the area and meets no
// line and no label already placed; the first place when there is none.
QRectF Posa(const QFontMetricsF& m, const QRectF& area, const QPointF& presso, const QPointF& verso, const QString& testo,
            const std::vector<QLineF>& ostacoli, const std::vector<ImpiantoDisegno::Testo>& posati)
{
    const QRectF r = m.boundingRect(testo);
    const QPointF u0 = Unita(verso);
    const double gap = m.height() * 0.3;
    auto riquadro = [&r](const QPointF& c) {
        return QRectF(c.x() - r.width() / 2 - 1, c.y() - r.height() / 2, r.width() + 2, r.height());
    };
    // A little air between a label and the lines around it.
    const double aria = 0.25 * m.height();
    auto libero = [&](const QRectF& riquadro) {
        const QRectF q = riquadro.adjusted(-aria, -aria, aria, aria);
        return area.contains(riquadro) &&
               std::none_of(posati.begin(), posati.end(), [&q](const ImpiantoDisegno::Testo& t) { return t.riquadro.intersects(q); }) &&
               std::none_of(ostacoli.begin(), ostacoli.end(), [&q](const QLineF& l) { return Attraversa(q, l); });
    };
    auto centro = [&](const QPointF& u, int passo) {
        // Far enough along u that the box clears the point, then a step further each time.
        const double estensione = std::fabs(u.x()) * r.width() / 2 + std::fabs(u.y()) * r.height() / 2;
        return presso + (estensione + gap * (1 + passo)) * u;
    };
    for (int passo = 0; passo < 30; ++passo) {
        for (int k = 0; k <= 12; ++k) {
            const double gradi = (k + 1) / 2 * 15.0 * (k % 2 == 0 ? 1.0 : -1.0);
            const double a = Rad(gradi);
            const QPointF u(u0.x() * std::cos(a) - u0.y() * std::sin(a), u0.x() * std::sin(a) + u0.y() * std::cos(a));
            const QRectF q = riquadro(centro(u, passo));
            if (libero(q))
                return q;
        }
    }
    QRectF q = riquadro(centro(u0, 0));
    q.moveLeft(std::clamp(q.left(), area.left(), std::max(area.left(), area.right() - q.width())));
    q.moveTop(std::clamp(q.top(), area.top(), std::max(area.top(), area.bottom() - q.height())));
    return q;
}

}  // namespace

bool DisegnoNodo::Valido() const
{
    if (forma == Forma::Nessuna || !(hIntagliata > 0) || !Finito(hIntagliata) || !Finito(inclinazione) ||
        !Finito(appoggio) || !Finito(reazione) || appoggio < 0)
        return false;
    const std::size_t attesi = forma == Forma::MonacoPuntoni || forma == Forma::MonacoSaette ? 2 : 1;
    if (denti.size() != attesi)
        return false;
    return std::all_of(denti.begin(), denti.end(), [](const Dente& t) {
        return t.tv > 0 && t.h > 0 && t.lv >= 0 && t.gamma > 0 && t.gamma < 180 && Finito(t.tv) && Finito(t.h) &&
               Finito(t.lv) && Finito(t.N) && t.h * std::fabs(std::cos(Rad(t.gamma))) / std::sin(Rad(t.gamma)) < 1e5;
    });
}

DisegnoNodo DisegnoDi(const clsNodo& nodo)
{
    DisegnoNodo d;
    const TipoNodo* tipo = TipoNodo::perNome(QString::fromStdString(nodo.TipoNodo));
    if (tipo == nullptr || nodo.Asta->Count() < tipo->NumeroAste())
        return d;
    auto asta = [&nodo](int k) -> const clsAsta& { return *nodo.Asta->Item(k); };
    auto profondita = [&asta](int k) { return 10.0 * DettagliCostruttivi::Profondita(asta(k)); };
    auto dente = [&](float tv, float lv, double gamma, int k, const QString& pedice) {
        DisegnoNodo::Dente t;
        t.tv = 10.0 * static_cast<double>(tv);
        t.lv = 10.0 * static_cast<double>(lv);
        t.gamma = gamma;
        t.h = profondita(k);
        t.N = std::fabs(static_cast<double>(asta(k).SforzoAssiale));
        t.pedice = pedice;
        t.asta = k;
        return t;
    };
    d.hIntagliata = profondita(tipo->astaIntagliata);
    d.arretrato = tipo->arretrato;
    switch (tipo->famiglia) {
    case FamigliaRelazione::CatenaPuntone:
        d.forma = DisegnoNodo::Forma::CatenaPuntone;
        d.denti.push_back(dente(nodo.tv, nodo.Lv, asta(2).Angolo, 2, QString()));
        if (nodo.ReazioneY != 0 && nodo.LunghezzaAppoggio != 0) {
            d.appoggio = 10.0 * static_cast<double>(nodo.LunghezzaAppoggio);
            d.reazione = static_cast<double>(nodo.ReazioneY);
        }
        break;
    case FamigliaRelazione::PuntoneSaetta:
        d.forma = DisegnoNodo::Forma::PuntoneSaetta;
        d.inclinazione = asta(1).Angolo;
        d.denti.push_back(dente(nodo.tv, 0.0f, 180.0 - asta(1).Angolo - asta(3).Angolo, 3, QString()));
        break;
    case FamigliaRelazione::Monaco:
        d.forma = tipo->asteDalBasso ? DisegnoNodo::Forma::MonacoSaette : DisegnoNodo::Forma::MonacoPuntoni;
        // Heels only where the type asks for them (a rear step's king post has none).
        d.denti.push_back(dente(nodo.tv, tipo->UsaMisura(2) ? nodo.Lv : 0.0f, 90.0 - asta(1).Angolo, 1, QStringLiteral("1")));
        d.denti.push_back(dente(nodo.tvB, tipo->UsaMisura(4) ? nodo.LvB : 0.0f, 90.0 - asta(3).Angolo, 3, QStringLiteral("2")));
        break;
    }
    return d;
}

QString AvvisoDisegno(const DisegnoNodo& d)
{
    if (!d.Valido())
        return {};
    const bool catena = d.forma == DisegnoNodo::Forma::CatenaPuntone;
    if (!catena && d.forma != DisegnoNodo::Forma::MonacoPuntoni && d.forma != DisegnoNodo::Forma::MonacoSaette)
        return {};
    QStringList avvisi;
    for (const DisegnoNodo::Dente& dente : d.denti) {
        // The bar reaches back from the notch to its near edge's foot; a heel shorter than
        // that leaves the bar past the notched member's end.
        const double serve = -Costruisci(dente, d.arretrato).piede.x();
        if (dente.lv <= 0 || serve <= dente.lv + 1e-6)
            continue;
        const QString lv = QStringLiteral("Lv") + dente.pedice + QStringLiteral(" = ") + Cm(dente.lv);
        avvisi << (catena ? QStringLiteral("il Puntone sporge oltre l'estremità della Catena")
                          : QStringLiteral("l'Asta N.%1 sporge oltre l'estremità del Monaco").arg(dente.asta)) +
                      QStringLiteral(": il tallone %1 è più corto dei %2 che l'altezza dell'asta richiede").arg(lv, Cm(serve));
    }
    return avvisi.isEmpty() ? QString() : QStringLiteral("Nota al disegno: ") + avvisi.join(QStringLiteral("; ")) + QLatin1Char('.');
}

QSizeF DimensioneDisegno(const DisegnoNodo& d)
{
    if (!d.Valido())
        return QSizeF(kLarghezza, 1.0);
    const QRectF r = ScenaDi(d).Limiti();
    const double altezza = r.width() > 0 ? kLarghezza * r.height() / r.width() : kLarghezza;
    return QSizeF(kLarghezza, std::clamp(altezza, 55.0, 90.0));
}

static QFont FontDisegno(double unitaMm)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(2.4 * unitaMm))));
    return font;
}

ImpiantoDisegno Impianta(const QRectF& area, const DisegnoNodo& d, QPaintDevice* dispositivo)
{
    ImpiantoDisegno imp;
    if (!d.Valido() || area.width() <= 0 || area.height() <= 0)
        return imp;
    const Scena s = ScenaDi(d);
    const QRectF limiti = s.Limiti();
    if (!(limiti.width() > 0) || !(limiti.height() > 0))
        return imp;

    const double unitaMm = area.width() / kLarghezza;    // device units per mm of paper
    // Room around the drawing for the labels.
    const QRectF utile = area.adjusted(18 * unitaMm, 8 * unitaMm, -18 * unitaMm, -8 * unitaMm);
    const double scala = std::min(utile.width() / limiti.width(), utile.height() / limiti.height());
    const QPointF c = limiti.center();
    const QPointF centro = utile.center();
    auto m = [&](const QPointF& w) {
        return QPointF(centro.x() + (w.x() - c.x()) * scala, centro.y() - (w.y() - c.y()) * scala);
    };
    auto verso = [&](const QPointF& w) { return QPointF(w.x(), -w.y()); };   // a world direction on the page

    imp.font = FontDisegno(unitaMm);
    imp.tratto = 0.25 * unitaMm;
    imp.sottile = 0.15 * unitaMm;
    imp.forza = 0.35 * unitaMm;
    const QFontMetricsF metrica(imp.font, dispositivo);

    // The lines first, every one of them: the labels then keep clear of them all.
    std::vector<QLineF> ostacoli;
    for (const Poligono& poligono : s.poligoni) {
        QPolygonF q;
        for (const QPointF& w : poligono.punti)
            q << m(w);
        imp.poligoni.push_back({q, poligono.colore});
        for (int k = 0; k < q.size(); ++k)
            ostacoli.emplace_back(q[k], q[(k + 1) % q.size()]);
    }
    const double punta = 1.6 * unitaMm;
    struct DaPosare {
        QPointF presso, verso;
        QString testo;
    };
    std::vector<DaPosare> etichette;
    for (const Quota& q : s.quote) {
        const QPointF a = m(q.a), b = m(q.b);
        const QPointF la = m(q.a + q.scarto), lb = m(q.b + q.scarto);
        if (q.scarto != QPointF(0, 0)) {
            imp.linee.emplace_back(a, la);
            imp.linee.emplace_back(b, lb);
        }
        imp.linee.emplace_back(la, lb);
        imp.punte.push_back(Punta(la, la - lb, punta));
        imp.punte.push_back(Punta(lb, lb - la, punta));
        const QPointF lungo = Unita(lb - la);
        QPointF fuori = !q.lato.isNull()             ? Unita(verso(q.lato))
                        : q.scarto != QPointF(0, 0) ? Unita(verso(q.scarto))
                                                    : QPointF(-lungo.y(), lungo.x());
        if (fuori == QPointF(0, 0))
            fuori = QPointF(0, -1);
        etichette.push_back({(la + lb) / 2, fuori, q.testo});
    }
    for (const Arco& a : s.archi) {
        const QPointF centroArco = m(a.centro);
        const double r = a.raggio * scala;
        // Angles as seen turn counter-clockwise, as world angles do (y upward).
        const double inizio = std::atan2(a.da.y(), a.da.x());
        double ampiezza = std::atan2(a.a.y(), a.a.x()) - inizio;
        while (ampiezza > kPi)
            ampiezza -= 2 * kPi;
        while (ampiezza < -kPi)
            ampiezza += 2 * kPi;
        auto punto = [&](double t) { return centroArco + r * QPointF(std::cos(t), -std::sin(t)); };
        constexpr int tratti = 24;
        for (int k = 0; k < tratti; ++k)
            imp.linee.emplace_back(punto(inizio + ampiezza * k / tratti), punto(inizio + ampiezza * (k + 1) / tratti));
        const double meta = inizio + ampiezza / 2;
        const QPointF dir(std::cos(meta), -std::sin(meta));
        etichette.push_back({centroArco + r * dir, dir, a.testo});
    }
    for (const Freccia& f : s.frecce) {
        const QPointF coda = m(f.coda), testa = m(f.punta);
        imp.forze.emplace_back(coda, testa);
        imp.punte.push_back(Punta(testa, testa - coda, 2.2 * punta));
        const QPointF lungo = Unita(testa - coda);
        if (f.etichettaAlFianco)
            etichette.push_back({(coda + testa) / 2, QPointF(-lungo.y(), lungo.x()), f.testo});
        else
            etichette.push_back({coda, coda - testa, f.testo});
    }
    ostacoli.insert(ostacoli.end(), imp.linee.begin(), imp.linee.end());
    ostacoli.insert(ostacoli.end(), imp.forze.begin(), imp.forze.end());
    for (const QPolygonF& q : imp.punte)
        for (int k = 0; k < q.size(); ++k)
            ostacoli.emplace_back(q[k], q[(k + 1) % q.size()]);
    for (const DaPosare& e : etichette)
        imp.testi.push_back({Posa(metrica, area, e.presso, e.verso, e.testo, ostacoli, imp.testi), e.testo});
    return imp;
}

void Disegna(QPainter& p, const QRectF& area, const DisegnoNodo& d)
{
    const ImpiantoDisegno imp = Impianta(area, d, p.device());
    if (imp.testi.empty() && imp.poligoni.empty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(imp.font);
    QPen tratto(Qt::black);
    tratto.setWidthF(imp.tratto);
    QPen sottile(Qt::black);
    sottile.setWidthF(imp.sottile);
    QPen forza(Qt::black);
    forza.setWidthF(imp.forza);
    p.setPen(tratto);
    for (const ImpiantoDisegno::Poligono& q : imp.poligoni) {
        p.setBrush(q.colore);
        p.drawPolygon(q.punti);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(sottile);
    for (const QLineF& l : imp.linee)
        p.drawLine(l);
    p.setPen(forza);
    for (const QLineF& l : imp.forze)
        p.drawLine(l);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QPolygonF& q : imp.punte)
        p.drawPolygon(q);
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    for (const ImpiantoDisegno::Testo& t : imp.testi)
        p.drawText(t.riquadro, Qt::AlignCenter, t.testo);
    p.restore();
}
