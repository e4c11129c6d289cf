// Cutting a report into pages: a check's lines, a heading and its first block, a verdict and
// the check before it stay on one page; pages end only where the next group does not fit.
#include "NodiEsempio.h"

#include "report/ImpaginatoreRelazione.h"
#include "report/OggettoDisegno.h"
#include "report/RelazioneComune.h"
#include "report/SuperficieQTextEdit.h"
#include "report/SuperficieRegistrata.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Legame = SuperficieRelazione::Legame;

class Coefficienti2018 : public NodiEsempio::CoefficientiProva {
public:
    Normativa normativa() const override { return Normativa::NTC2018; }
};

// Every line of a laid-out document: its text, top, bottom and the page it lands on (-1: none).
struct RigaPagina {
    QString testo;
    qreal alto = 0, basso = 0;
    int pagina = -1;
};

std::vector<RigaPagina> Impagina(const QTextDocument& doc, qreal altezza, std::vector<std::pair<qreal, qreal>>* pagine = nullptr)
{
    const std::vector<std::pair<qreal, qreal>> p = Relazione::Pagine(doc, altezza);
    std::vector<RigaPagina> righe;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const qreal y = doc.documentLayout()->blockBoundingRect(b).top();
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            const QTextLine l = b.layout()->lineAt(i);
            RigaPagina r{b.text(), y + l.y(), y + l.y() + l.height(), -1};
            for (std::size_t k = 0; k < p.size(); ++k)
                if (r.alto >= p[k].first && r.alto < p[k].second)
                    r.pagina = static_cast<int>(k);
            righe.push_back(r);
        }
    }
    if (pagine)
        *pagine = p;
    return righe;
}

// Each page holds whole lines, no taller than a page, every line with text once, in order.
void PagineSane(const std::vector<RigaPagina>& righe, const std::vector<std::pair<qreal, qreal>>& pagine, qreal altezza)
{
    int ultima = 0;
    for (const RigaPagina& r : righe) {
        if (r.testo.trimmed().isEmpty())
            continue;
        ASSERT_GE(r.pagina, 0) << "a line on no page: " << r.testo.toStdString();
        EXPECT_GE(r.pagina, ultima) << "out of order: " << r.testo.toStdString();
        ultima = r.pagina;
        EXPECT_LE(r.basso, pagine[static_cast<std::size_t>(r.pagina)].second + 1e-6) << "cut: " << r.testo.toStdString();
    }
    for (const auto& [inizio, fine] : pagine)
        EXPECT_LE(fine - inizio, altezza + 1e-6);
}

// Laid out as the pages lay a section out: one long page, no margin, its drawings registered.
void Disponi(QTextDocument& doc)
{
    OggettoDisegno::Registra(&doc);
    doc.setDocumentMargin(0);
    doc.setPageSize(QSizeF(700, 1e9));
    (void)doc.documentLayout()->documentSize();
}

// Height of the body's lines: the last block's.
qreal AltezzaRiga(const QTextDocument& doc)
{
    const QTextBlock b = doc.lastBlock().previous();
    return b.layout()->lineAt(0).height();
}

}  // namespace

// A fixture of free lines, a bound group of five and a verdict bound to it, cut for every
// position of the group against the page's foot: the group and the verdict never part, and a
// page ends early only when the group would not fit on it.
TEST(Pagine, BoundLinesGoToTheNextPageTogetherAndNoPageEndsEarlierThanNeeded)
{
    constexpr int righePagina = 20;
    for (int libere = 10; libere <= 2 * righePagina + 2; ++libere) {
        SCOPED_TRACE(libere);
        QTextDocument doc;
        {
            SuperficieQTextEdit box(&doc);
            box.NomeFont(QStringLiteral("Courier New"));
            box.DimensioneFont(8);
            for (int i = 0; i < libere; ++i)
                box.Accoda(QStringLiteral(" libera %1\n").arg(i));
            box.Lega(Legame::ConSeguente);
            for (int i = 0; i < 4; ++i)
                box.Accoda(QStringLiteral(" gruppo %1\n").arg(i));
            box.Lega(Legame::Libera);
            box.Accoda(QStringLiteral(" gruppo 4\n\n"));
            box.Lega(Legame::ConPrecedente);
            box.Accoda(QStringLiteral(" ESITO\n"));
            box.Lega(Legame::Libera);
            box.Accoda(QStringLiteral(" coda\n"));
        }
        Disponi(doc);
        const qreal h = AltezzaRiga(doc);
        const qreal altezza = righePagina * h + h / 2;
        std::vector<std::pair<qreal, qreal>> pagine;
        const std::vector<RigaPagina> righe = Impagina(doc, altezza, &pagine);
        PagineSane(righe, pagine, altezza);
        int paginaGruppo = -1;
        for (const RigaPagina& r : righe) {
            if (r.testo.startsWith(QStringLiteral(" gruppo 0")))
                paginaGruppo = r.pagina;
            if (r.testo.startsWith(QStringLiteral(" gruppo")) || r.testo == QStringLiteral(" ESITO")) {
                EXPECT_EQ(r.pagina, paginaGruppo) << r.testo.toStdString();
            }
        }
        // The free lines fill their pages; the page before the group ends early only by the
        // group's lines, and no page is opened by a blank line.
        for (std::size_t k = 0; k + 1 < pagine.size(); ++k) {
            const auto prima = std::find_if(righe.begin(), righe.end(), [k](const RigaPagina& r) {
                return r.pagina == static_cast<int>(k) + 1;
            });
            ASSERT_NE(prima, righe.end());
            EXPECT_FALSE(prima->testo.trimmed().isEmpty());
            if (!prima->testo.startsWith(QStringLiteral(" gruppo 0"))) {
                EXPECT_GT(prima->basso - pagine[k].first, altezza) << "page " << k + 1 << " ended before its room";
            }
        }
    }
}

// A group taller than a page is cut between its lines, each page filled.
TEST(Pagine, AGroupTallerThanAPageFillsEachPage)
{
    QTextDocument doc;
    {
        SuperficieQTextEdit box(&doc);
        box.NomeFont(QStringLiteral("Courier New"));
        box.DimensioneFont(8);
        box.Accoda(QStringLiteral(" libera\n"));
        box.Lega(Legame::ConSeguente);
        for (int i = 0; i < 45; ++i)
            box.Accoda(QStringLiteral(" lunga %1\n").arg(i));
    }
    Disponi(doc);
    const qreal h = AltezzaRiga(doc);
    const qreal altezza = 20 * h + h / 2;
    std::vector<std::pair<qreal, qreal>> pagine;
    const std::vector<RigaPagina> righe = Impagina(doc, altezza, &pagine);
    PagineSane(righe, pagine, altezza);
    ASSERT_EQ(pagine.size(), 3u) << "46 lines, 20 a page";
    EXPECT_EQ(righe[19].pagina, 0);
    EXPECT_EQ(righe[20].pagina, 1);
}

// The NTC 2018 and NTC 2008 reports of each family, cut at every page height from 40 to 90
// lines: no page parts a heading from the line after it, a check's stress from its
// utilisation, a face's lines from each other, or the verdict from the check above it.
TEST(Pagine, AReportsChecksAndHeadingsAreNeverParted)
{
    struct Caso {
        const char* nome;
        std::shared_ptr<clsNodo> nodo;
    };
    const std::vector<Caso> casi = {
        {"catena-puntone", NodiEsempio::CatenaPuntone(true)},
        {"puntone-saetta", NodiEsempio::PuntoneSaetta()},
        {"monaco puntoni", NodiEsempio::Monaco("Monaco Puntoni a Dente Semplice")},
    };
    const Coefficienti2018 ntc2018;
    const NodiEsempio::CoefficientiProva ntc2008;
    for (const Caso& caso : casi) {
        for (const FonteCoefficienti* c : {static_cast<const FonteCoefficienti*>(&ntc2018),
                                           static_cast<const FonteCoefficienti*>(&ntc2008)}) {
            SCOPED_TRACE(caso.nome + std::string(c == &ntc2018 ? " NTC 2018" : " NTC 2008"));
            QTextDocument doc;
            {
                SuperficieQTextEdit box(&doc);
                Relazione::CreaRelVerNodi(box, *caso.nodo, QStringLiteral("1"), *c);
            }
            Disponi(doc);
            const qreal h = AltezzaRiga(doc);
            // The pairs that must share a page: a line beginning so, and the next line with text.
            const QStringList conSeguente = {QStringLiteral(" Verifica a"), QStringLiteral(" Intaglio"),
                                             QStringLiteral(" Dettagli Costruttivi"), QStringLiteral(" Aste Collegate"),
                                             QStringLiteral(" Coefficienti Normativi"), QStringLiteral(" Saetta di"),
                                             QStringLiteral(" Asta N."), QStringLiteral("                Angolo"),
                                             QStringLiteral("                Resistenza"), QStringLiteral(" VERIFICA NODO")};
            for (int n = 40; n <= 90; ++n) {
                SCOPED_TRACE(n);
                const qreal altezza = n * h;
                std::vector<std::pair<qreal, qreal>> pagine;
                const std::vector<RigaPagina> righe = Impagina(doc, altezza, &pagine);
                PagineSane(righe, pagine, altezza);
                for (std::size_t i = 0; i < righe.size(); ++i) {
                    std::size_t j = i + 1;
                    while (j < righe.size() && righe[j].testo.trimmed().isEmpty())
                        ++j;
                    if (j == righe.size())
                        break;
                    const bool legata = std::any_of(conSeguente.begin(), conSeguente.end(),
                                                    [&](const QString& s) { return righe[i].testo.startsWith(s); }) ||
                                        righe[j].testo.startsWith(QStringLiteral(" ESITO")) ||
                                        righe[j].testo.trimmed().startsWith(QStringLiteral(u"η ="));
                    if (legata) {
                        EXPECT_EQ(righe[i].pagina, righe[j].pagina)
                            << righe[i].testo.toStdString() << " | " << righe[j].testo.toStdString();
                    }
                }
            }
        }
    }
}

// The marks reach a copy composed again from the runs, as the editor's box is.
TEST(Pagine, ARecordedReportReplaysItsLinesBonds)
{
    SuperficieRegistrata registrata;
    Relazione::CreaRelVerNodi(registrata, *NodiEsempio::CatenaPuntone(true), QStringLiteral("1"), Coefficienti2018());
    QTextDocument diretto, riprodotto;
    {
        SuperficieQTextEdit box(&diretto);
        Relazione::CreaRelVerNodi(box, *NodiEsempio::CatenaPuntone(true), QStringLiteral("1"), Coefficienti2018());
    }
    {
        SuperficieQTextEdit box(&riprodotto);
        registrata.Riproduci(box);
    }
    std::vector<Legame> a, b;
    for (QTextBlock k = diretto.begin(); k.isValid(); k = k.next())
        a.push_back(SuperficieQTextEdit::LegameDi(k));
    for (QTextBlock k = riprodotto.begin(); k.isValid(); k = k.next())
        b.push_back(SuperficieQTextEdit::LegameDi(k));
    EXPECT_EQ(a, b);
    std::vector<Legame> legami = registrata.Legami();
    legami.push_back(Legame::Libera);   // the last block, which no line end closes
    EXPECT_EQ(legami, a);
    EXPECT_TRUE(std::count(a.begin(), a.end(), Legame::ConSeguente) > 10);
    EXPECT_EQ(std::count(a.begin(), a.end(), Legame::ConPrecedente), 1) << "the verdict";
}
