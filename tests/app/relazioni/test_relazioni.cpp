// Reports leaving the program: the current joint's and the whole calculation's, printed and
// exported to PDF, read back with pdftotext.
#include "GestioneProva.h"
#include "TestoPdf.h"

#include "comune/Avanzamento.h"
#include "editor/DialoghiRelazione.h"
#include "editor/frmDatiProgetto.h"
#include "calcolo/CalcoloInCorso.h"
#include "report/DocumentoRelazione.h"
#include "report/ImpaginatoreRelazione.h"
#include "calcolo/NodoVerificato.h"

#include <QAction>
#include <QDate>
#include <QDir>

#include <sys/resource.h>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QPdfWriter>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCursor>

using ModuloTrevon::Icona;

namespace {

// Fixture that replaces both report dialogs with scripted answers. The save dialog logs the path
// it was opened on and returns `scelto`. The print dialog is counted and, when `stampato` is set,
// writes to a PDF there. Tests set these fields before clicking a command and read `proposti` and
// `dialoghiStampa` afterwards.
class RelazioniTest : public GestioneTest {
protected:
    void SetUp() override
    {
        GestioneTest::SetUp();
        // Settings of this test alone: ctest runs the cases in parallel processes.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, impostazioni.path());
        // The lambda reads `scelto` when the dialog opens, not when it is installed, so a test can
        // change the answer between two clicks. Each opening appends the proposed path to
        // `proposti`, which is how tests check the default name and the remembered folder.
        DialoghiRelazione::ImpostaSceltaFile([this](const QString& proposto) {
            proposti << proposto;
            return scelto;
        });
        // Every opening is counted, including cancelled ones. An empty `stampato` refuses the
        // dialog. Otherwise the printer becomes a PDF writer at `stampato`, so printed pages can
        // be read back like exported ones.
        DialoghiRelazione::ImpostaSceltaStampante([this](QPrinter& stampante) {
            ++dialoghiStampa;
            if (stampato.isEmpty())
                return false;
            stampante.setOutputFormat(QPrinter::PdfFormat);
            stampante.setOutputFileName(stampato);
            return true;
        });
    }
    // Both hooks capture `this`, so they are cleared before the base teardown. No later test may
    // call into a destroyed fixture.
    void TearDown() override
    {
        DialoghiRelazione::ImpostaSceltaFile({});
        DialoghiRelazione::ImpostaSceltaStampante({});
        GestioneTest::TearDown();
    }

    // Command8 registers and verifies the typed joint. Success means no message was taken and the
    // editor moved to tab 1. Tests that print or export call this first, because an unverified
    // joint is refused.
    void Registra()
    {
        f->Command8->click();
        ASSERT_TRUE(Presi().empty());
        ASSERT_EQ(f->SSTab1->currentIndex(), 1) << "the joint was not verified";
    }
    // Joint 1 tie–rafter and joint 2 rafter–strut, both verified; joint 3 added, never typed.
    void TreNodi()
    {
        CatenaPuntone();
        Registra();
        // Command3 adds a new joint and makes it current. The third one is left without data, so a
        // complete report carries one unverified page.
        f->Command3->click();
        PuntoneSaetta();
        Registra();
        f->Command3->click();
        ASSERT_EQ(Totale(), 3);
    }
    // Output paths go inside the per-test temporary folder, which is removed together with the
    // fixture.
    QString Pdf(const QString& nome) const { return cartella.filePath(nome); }

    // `impostazioni` receives this test's QSettings files. `cartella` receives exported and
    // printed PDFs, so tests can check exactly which files appeared there.
    QTemporaryDir impostazioni;
    QTemporaryDir cartella;
    QString scelto;          // the path the save dialog returns ("" = cancelled)
    QString stampato;        // where the printer writes ("" = print dialog cancelled)
    QStringList proposti;    // the paths the save dialog was opened on
    int dialoghiStampa = 0;
};

// Exports the registered joint 1 to PDF. It checks the name proposed by the save dialog, that the
// result is one page, and that the on-screen report appears on that page line by line.
TEST_F(RelazioniTest, ExportedReportOfAVerifiedJointHoldsTheReportOnOnePage)
{
    CatenaPuntone();
    Registra();
    scelto = Pdf(QStringLiteral("nodo.pdf"));
    // The first proposal joins the default report folder with a file name built from the current
    // joint's number: "Relazione Nodo 1.pdf" for joint 1.
    const QString predefinito = QDir(frmNodi::CartellaRelazioni()).filePath(QStringLiteral("Relazione Nodo 1.pdf"));
    f->cmdEsportaPdf->click();
    ASSERT_TRUE(Presi().empty());

    ASSERT_EQ(proposti.size(), 1);
    EXPECT_EQ(proposti[0], predefinito);
    ASSERT_TRUE(QFile::exists(scelto));
    const QStringList pagine = PagineTestoPdf(scelto);
    ASSERT_EQ(pagine.size(), 1);
    // Page text and screen lines both pass through `Semplice` before searching, so both are
    // compared in the same normalised form.
    const QString pagina = Semplice(pagine[0]);
    // Every line of the report on screen, in its order, Greek letters and verdicts included.
    qsizetype da = 0;
    for (const QString& riga : Relazione().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The search starts where the previous line was found. A line placed before its
        // predecessor fails, while a repeated line may match the same position again.
        const qsizetype dove = pagina.indexOf(Semplice(riga), da);
        ASSERT_GE(dove, 0) << "missing or out of order: " << riga.toStdString();
        da = dove;
    }
    EXPECT_TRUE(pagina.contains(QStringLiteral(u"σ = ")));
    EXPECT_TRUE(pagina.contains(QStringLiteral(u"Nodo N. 1 – Catena Puntone a Dente Semplice")));
    // The footer carries today's date as dd/MM/yyyy, so the date is taken at export time.
    EXPECT_TRUE(pagina.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Pagina 1 di 1")));
    // The folder is remembered for the next export.
    f->cmdEsportaPdf->click();
    ASSERT_EQ(proposti.size(), 2);
    EXPECT_EQ(proposti[1], Pdf(QStringLiteral("Relazione Nodo 1.pdf")));
}

TEST_F(RelazioniTest, CompleteReportGivesEveryJointItsOwnPagesInOrder)
{
    // `TreNodi` yields joints 1 and 2 verified and joint 3 empty. The complete export must give
    // exactly one page per joint, in joint order.
    TreNodi();
    scelto = Pdf(QStringLiteral("tutti.pdf"));
    f->actEsportaCompleta->trigger();
    ASSERT_TRUE(Presi().empty());
    ASSERT_EQ(proposti.size(), 1);
    // The complete report's default name is "Relazione Nodi.pdf". Only the file name is checked,
    // not the folder it is proposed in.
    EXPECT_TRUE(proposti[0].endsWith(QStringLiteral("/Relazione Nodi.pdf")));

    const QStringList pagine = PagineTestoPdf(scelto);
    ASSERT_EQ(pagine.size(), 3);
    // A null entry marks joint 3. Its page must say "Nodo non verificato" and carry no type line
    // or compression check.
    const char* const tipi[3] = {"Catena Puntone a Dente Semplice", "Puntone Saetta a Dente Semplice", nullptr};
    for (int i = 0; i < 3; ++i) {
        const QString p = Semplice(pagine[i]);
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(p.contains(QStringLiteral("VERIFICA NODO N.%1").arg(i + 1)));
        // Page numbers count the whole document: page i reads "Pagina i di 3".
        EXPECT_TRUE(p.contains(QStringLiteral("Pagina %1 di 3").arg(i + 1)));
        // No page may name another joint's heading, which shows that no section spills onto a
        // neighbour's page.
        for (int j = 1; j <= 3; ++j) {
            if (j != i + 1) {
                EXPECT_FALSE(p.contains(QStringLiteral("VERIFICA NODO N.%1").arg(j)));
            }
        }
        if (tipi[i]) {
            EXPECT_TRUE(p.contains(QStringLiteral("Tipologia Nodo: ") + QLatin1String(tipi[i])));
            EXPECT_FALSE(p.contains(QStringLiteral("Nodo non verificato")));
            EXPECT_TRUE(p.contains(QStringLiteral("Verifica a Compressione Inclinata rispetto le fibrature")));
        } else {
            EXPECT_TRUE(p.contains(QStringLiteral("Nodo non verificato")));
            EXPECT_FALSE(p.contains(QStringLiteral("Tipologia Nodo")));
        }
    }
    // Only the joint-2 page holds the strut; the tie–rafter page has the heel check.
    EXPECT_TRUE(Semplice(pagine[0]).contains(QStringLiteral("Verifica a Taglio - tallone")));
    EXPECT_FALSE(Semplice(pagine[1]).contains(QStringLiteral("Verifica a Taglio - tallone")));
}

// Laying out and painting the pages of the complete report show their progress (two steps a
// joint); "Annulla" there leaves the file as it was and says nothing, as the user asked.
TEST_F(RelazioniTest, TheCompleteExportShowsItsPagesProgressAndCanBeCancelled)
{
    TreNodi();
    scelto = Pdf(QStringLiteral("tutti.pdf"));
    {
        QFile vecchio(scelto);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("vecchio");
    }
    std::vector<std::pair<int, int>> passi;
    bool annulla = true;
    // Only reports with a total of 6 are kept: two page steps for each of the three joints.
    // Returning false at step 4 of 6 asks to cancel, so the recorded steps run from (0,6) to
    // (4,6).
    Avanzamento::ImpostaRisponditore([&](int fatti, int totale) {
        if (totale == 6)   // the pages' steps; the composition counts the 3 joints
            passi.emplace_back(fatti, totale);
        return !(annulla && totale == 6 && fatti == 4);
    });
    f->actEsportaCompleta->trigger();
    EXPECT_TRUE(Presi().empty());
    ASSERT_FALSE(passi.empty());
    // The last report seen is the cancelling one, so painting did not go on after the refusal.
    EXPECT_EQ(passi.front(), std::make_pair(0, 6));
    EXPECT_EQ(passi.back(), std::make_pair(4, 6));
    {
        QFile dopo(scelto);
        ASSERT_TRUE(dopo.open(QIODevice::ReadOnly));
        EXPECT_EQ(dopo.readAll(), QByteArray("vecchio"));
    }

    passi.clear();
    // Second run without cancelling. The responder stays installed through the trigger so its
    // steps are still recorded, and is cleared right after.
    annulla = false;
    f->actEsportaCompleta->trigger();
    Avanzamento::ImpostaRisponditore({});
    EXPECT_TRUE(Presi().empty());
    ASSERT_FALSE(passi.empty());
    // Uncancelled, the last step reported is (5,6). The old file is replaced by the three-page
    // report.
    EXPECT_EQ(passi.back(), std::make_pair(5, 6));
    EXPECT_EQ(PagineTestoPdf(scelto).size(), 3);
}

TEST_F(RelazioniTest, PrintingGoesThroughThePrintDialog)
{
    CatenaPuntone();
    Registra();
    // `stampato` is still empty here, so the hook refuses. The dialog is counted, but no file is
    // written.
    f->cmdStampaRelazione->click();   // dialog cancelled: nothing printed
    EXPECT_EQ(dialoghiStampa, 1);
    stampato = Pdf(QStringLiteral("stampa.pdf"));
    f->cmdStampaRelazione->click();
    EXPECT_EQ(dialoghiStampa, 2);
    QStringList pagine = PagineTestoPdf(stampato);
    ASSERT_EQ(pagine.size(), 1);
    EXPECT_TRUE(Semplice(pagine[0]).contains(QStringLiteral("VERIFICA NODO N.1")));

    // The complete print includes the unverified joint 2 as its own page, although a single
    // unverified joint is refused (see the next test). Printing never opens the save dialog, so
    // `proposti` stays empty.
    f->Command3->click();   // joint 2, never verified
    f->actStampaCompleta->trigger();
    EXPECT_EQ(dialoghiStampa, 3);
    pagine = PagineTestoPdf(stampato);
    ASSERT_EQ(pagine.size(), 2);
    EXPECT_TRUE(Semplice(pagine[1]).contains(QStringLiteral("Nodo non verificato")));
    EXPECT_TRUE(proposti.isEmpty());
}

TEST_F(RelazioniTest, AJointNotVerifiedIsNotPrintedAlone)
{
    // The joint is typed but not registered. Both the export and the print command show the same
    // information message, open neither dialog, and leave the folder empty.
    CatenaPuntone();   // typed, not registered
    scelto = Pdf(QStringLiteral("x.pdf"));
    stampato = Pdf(QStringLiteral("y.pdf"));
    f->cmdEsportaPdf->click();
    f->cmdStampaRelazione->click();
    const auto presi = Presi();
    // One message per command: the single-joint check runs before any dialog.
    ASSERT_EQ(presi.size(), 2u);
    for (const auto& a : presi) {
        EXPECT_EQ(a.testo, QStringLiteral("Il Nodo N.1 non risulta verificato.\nRegistrare e verificare il nodo "
                                          "prima di stamparne o esportarne la relazione."));
        EXPECT_EQ(a.icona, Icona::Informazione);
    }
    EXPECT_TRUE(proposti.isEmpty());
    EXPECT_EQ(dialoghiStampa, 0);
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());
}

// Which joints count as verified: the stored results must be those of its registered data.
TEST_F(RelazioniTest, AJointIsVerifiedOnlyWhileItsResultsMatchItsData)
{
    CatenaPuntone();
    bool procedi = true;
    // `registraDatiNodo` stores the typed data and reports through the `procedi` out-parameter.
    // Registering alone leaves no results that match the data.
    f->registraDatiNodo(procedi);
    ASSERT_TRUE(procedi);
    EXPECT_FALSE(Relazione::NodoVerificato(Nodo(1))) << "registered, never verified";

    f->AvviaVerifica(procedi);
    ASSERT_TRUE(procedi);
    EXPECT_TRUE(Relazione::NodoVerificato(Nodo(1)));

    // Changing bar 2's force and registering again makes the stored results stale. The joint only
    // counts as verified again after another `AvviaVerifica`.
    Batti(f->txtNAsta[2], QStringLiteral("80"));
    f->registraDatiNodo(procedi);
    ASSERT_TRUE(procedi);
    EXPECT_FALSE(Relazione::NodoVerificato(Nodo(1))) << "registered again after its verification";
    f->AvviaVerifica(procedi);
    EXPECT_TRUE(Relazione::NodoVerificato(Nodo(1)));

    // A copy with a changed `TipoNodo` keeps the single-step results. Both a type the editor does
    // not verify and a type whose results would come from another step must fail.
    clsNodo altroTipo = Nodo(1);
    altroTipo.TipoNodo = "Catena Puntone a Doppio Dente";
    EXPECT_FALSE(Relazione::NodoVerificato(altroTipo)) << "a type the editor does not verify";
    altroTipo.TipoNodo = "Catena Puntone a Dente Arretrato";
    EXPECT_FALSE(Relazione::NodoVerificato(altroTipo)) << "results of the single step, not of the rear step";
    clsNodo senzaAste = Nodo(1);
    // An empty bar collection is never verified.
    senzaAste.Asta = std::make_shared<Collezione<clsAsta>>();
    EXPECT_FALSE(Relazione::NodoVerificato(senzaAste));

    // Data its verification refuses (a rafter at 0°: no decisive inclination), with the
    // results of an earlier verification still stored.
    clsNodo rifiutato = Nodo(1);
    // The bars are deep-copied into a new collection, so setting the angle below changes only the
    // copy. The check at 275 confirms that the original joint still passes.
    rifiutato.Asta = std::make_shared<Collezione<clsAsta>>();
    for (int k = 1; k <= Nodo(1).Asta->Count(); ++k)
        rifiutato.Asta->Add(std::make_shared<clsAsta>(*Nodo(1).Asta->Item(k)));
    rifiutato.Asta->Item(2)->Angolo = 0;
    EXPECT_FALSE(Relazione::NodoVerificato(rifiutato));
    EXPECT_TRUE(Relazione::NodoVerificato(Nodo(1))) << "the copy's refusal touched the joint";
    EXPECT_TRUE(Presi().empty()) << "the check shows no message";
}

// One failing-write case. `caso` names it in test names and messages, and `prepara` builds, inside
// the test folder, a path the PDF cannot be saved to.
struct ScritturaFallita {
    const char* caso;
    // Makes, inside the folder, a path the PDF cannot be written to.
    QString (*prepara)(const QDir& cartella);
};

// Lets gtest print a case by its name in failure output.
void PrintTo(const ScritturaFallita& c, std::ostream* os) { *os << c.caso; }

class ScritturaFallitaTest : public RelazioniTest, public ::testing::WithParamInterface<ScritturaFallita> {};

TEST_P(ScritturaFallitaTest, TellsWhyAndLeavesNoFile)
{
    CatenaPuntone();
    Registra();
    const QDir dir(cartella.path());
    // The path is built after the joint is registered, so the save dialog will answer with it.
    scelto = GetParam().prepara(dir);
    // Snapshot of the folder, hidden entries included. A temporary file left behind by the failed
    // write shows up as a difference at 304.
    const QStringList prima = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    f->cmdEsportaPdf->click();
    const auto presi = Presi();
    ASSERT_EQ(presi.size(), 1u);
    EXPECT_EQ(presi[0].icona, Icona::Critica);
    // The message must begin with a fixed line, then the path in native separators, then a
    // newline. The reason that follows is not checked here.
    EXPECT_TRUE(presi[0].testo.startsWith(QStringLiteral("Impossibile salvare la relazione nel file\n") +
                                          QDir::toNativeSeparators(scelto) + QStringLiteral("\n")))
        << presi[0].testo.toStdString();
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), prima);
    // In the "target is a folder" case `scelto` names a directory. It must still be empty, so
    // nothing was written inside it.
    QDir interna(scelto);
    if (interna.exists()) {
        EXPECT_TRUE(interna.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
    // A failed export does not become the folder proposed next time.
    scelto.clear();
    f->cmdEsportaPdf->click();
    ASSERT_EQ(proposti.size(), 2);
    EXPECT_FALSE(proposti[1].startsWith(dir.path()));
}

// Test names come from `caso` with spaces turned into underscores, because gtest accepts only
// alphanumerics and underscores there. For example, "parent is a file" becomes "parent_is_a_file".
INSTANTIATE_TEST_SUITE_P(
    Casi, ScritturaFallitaTest,
    ::testing::Values(
        // The folder named is a regular file: nothing can be created in it (also for root).
        ScritturaFallita{"parent is a file",
                         [](const QDir& d) {
                             // The QFile is closed when the lambda returns. This leaves an empty
                             // regular file where the path needs a folder.
                             QFile file(d.filePath(QStringLiteral("non una cartella")));
                             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                             return d.filePath(QStringLiteral("non una cartella/Relazione Nodo 1.pdf"));
                         }},
        // The name is taken by a folder: the finished temporary file cannot be renamed onto it.
        ScritturaFallita{"target is a folder",
                         [](const QDir& d) {
                             EXPECT_TRUE(d.mkdir(QStringLiteral("Relazione Nodo 1.pdf")));
                             return d.filePath(QStringLiteral("Relazione Nodo 1.pdf"));
                         }},
        ScritturaFallita{"folder does not exist",
                         [](const QDir& d) { return d.filePath(QStringLiteral("manca/Relazione Nodo 1.pdf")); }}),
    [](const ::testing::TestParamInfo<ScritturaFallita>& i) {
        std::string n = i.param.caso;
        for (char& c : n)
            if (c == ' ')
                c = '_';
        return n;
    });

TEST_F(RelazioniTest, AnExistingFileIsReplacedWhole)
{
    CatenaPuntone();
    Registra();
    scelto = Pdf(QStringLiteral("vecchia.pdf"));
    {
        QFile vecchio(scelto);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        // 200000 'x' bytes, more than the new report. A write that did not replace the file whole
        // would leave a tail of them.
        vecchio.write(QByteArray(200000, 'x'));   // longer than the new PDF
    }
    f->cmdEsportaPdf->click();
    ASSERT_TRUE(Presi().empty());
    QFile nuovo(scelto);
    ASSERT_TRUE(nuovo.open(QIODevice::ReadOnly));
    // The replaced file must start with a PDF header and still read as one page.
    EXPECT_TRUE(nuovo.readAll().startsWith("%PDF-"));
    EXPECT_FALSE(nuovo.readAll().contains(QByteArray(64, 'x')));
    EXPECT_EQ(PagineTestoPdf(scelto).size(), 1);
}

// A report longer than a page goes on over pages that break between lines, each line whole
// and once, with the page numbers counting every page.
TEST(Impaginazione, LongSectionBreaksBetweenLines)
{
    QTemporaryDir cartella;
    // A section built by hand, with number, type, verdict flag and its own QTextDocument body. It
    // is passed straight to `EsportaPdf` without the editor.
    Relazione::SezioneRelazione s;
    s.numero = 7;
    s.tipo = QStringLiteral("Monaco Saette a Dente Semplice");
    s.verificato = true;
    s.documento = std::make_shared<QTextDocument>();
    QTextCursor c(s.documento.get());
    QTextCharFormat corpo;
    corpo.setFontFamilies({QStringLiteral("Courier New")});
    corpo.setFontPointSize(8);
    const int righe = 250;
    for (int i = 1; i <= righe; ++i)
        c.insertText(QStringLiteral(" Riga %1 fc0k =21,00N/mmq     fc0d = 9,69N/mmq\n").arg(i, 3, 10, QLatin1Char('0')), corpo);
    // `breve` copies `s`, then gets number 8 and a fresh document, so the two sections do not
    // share a body.
    Relazione::SezioneRelazione breve = s;
    breve.numero = 8;
    breve.documento = std::make_shared<QTextDocument>();
    QTextCursor(breve.documento.get()).insertText(QStringLiteral("Nodo non verificato"), corpo);

    const QString percorso = cartella.filePath(QStringLiteral("lunga.pdf"));
    QString errore;
    ASSERT_TRUE(Relazione::EsportaPdf(percorso, {s, breve}, errore)) << errore.toStdString();
    const QStringList pagine = PagineTestoPdf(percorso);
    ASSERT_GE(pagine.size(), 4);   // 250 lines of 8 points do not fit on 2 A4 pages
    const int totale = static_cast<int>(pagine.size());
    // `attesa` is the next expected line number across all pages. A line that is split across a
    // break, lost, or printed twice breaks the sequence.
    int attesa = 1;
    for (int k = 0; k < totale; ++k) {
        const QString p = Semplice(pagine[k]);
        EXPECT_TRUE(p.contains(QStringLiteral("Pagina %1 di %2").arg(k + 1).arg(totale)));
        // Every page but the last belongs to section 7. The last holds section 8 alone, so the
        // short section starts on a page of its own.
        EXPECT_TRUE(p.contains(k + 1 < totale ? QStringLiteral(u"Nodo N. 7 – Monaco Saette") : QStringLiteral("Nodo N. 8")));
        if (k + 1 == totale) {
            EXPECT_TRUE(p.contains(QStringLiteral("Nodo non verificato")));
            break;
        }
        for (const QString& riga : pagine[k].split(QLatin1Char('\n'))) {
            const QString r = Semplice(riga);
            if (!r.startsWith(QStringLiteral("Riga ")))
                continue;
            // The expected text has the space runs collapsed and the leading blank gone, as
            // `Semplice` returns it.
            EXPECT_EQ(r, QStringLiteral("Riga %1 fc0k =21,00N/mmq fc0d = 9,69N/mmq").arg(attesa, 3, 10, QLatin1Char('0')));
            ++attesa;
        }
    }
    EXPECT_EQ(attesa, righe + 1);   // every line, once, in order
}

// The page header names every field of the project whole when each is up to 40 characters,
// plain or of the widest letters, one field or all four: the header takes the rows it needs.
TEST(Impaginazione, TheHeaderCutsNoProjectFieldOfFortyCharacters)
{
    const QString parole = QStringLiteral("Ing. Mariangela Bianchi Fontanarossa 40c");
    const QString larghe = QStringLiteral("MWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMW");
    const QString altre = QStringLiteral("Azienda Agricola Rossi Giovanni e figli.");
    // Each sample is exactly 40 characters, the length the header must show whole.
    ASSERT_EQ(parole.size(), 40);
    ASSERT_EQ(larghe.size(), 40);
    ASSERT_EQ(altre.size(), 40);
    struct Caso {
        const char* nome;
        DatiProgetto dati;
    };
    auto dati = [](const QString& p, const QString& c, const QString& l, const QString& d) {
        DatiProgetto x;
        x.progetto = p;
        x.committente = c;
        x.localita = l;
        x.progettista = d;
        return x;
    };
    // The cases are: all four fields, all four in the widest letters, the designer alone, and
    // project with location only.
    const std::vector<Caso> casi = {
        {"four fields of words", dati(altre, altre, parole, parole)},
        {"four fields of wide letters", dati(larghe, larghe, larghe, larghe)},
        {"the designer alone", dati(QString(), QString(), QString(), larghe)},
        {"left half only", dati(larghe, QString(), parole, QString())},
    };
    QTemporaryDir cartella;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Relazione::SezioneRelazione s;
        s.numero = 1;
        s.tipo = QStringLiteral("Catena Puntone a Dente Semplice");
        s.verificato = true;
        s.progetto = caso.dati;
        s.documento = std::make_shared<QTextDocument>();
        QTextCursor(s.documento.get()).insertText(QStringLiteral("Corpo della relazione"));
        // Every case writes the same path, so each export also replaces the previous case's file.
        const QString percorso = cartella.filePath(QStringLiteral("testata.pdf"));
        QString errore;
        ASSERT_TRUE(Relazione::EsportaPdf(percorso, {s}, errore)) << errore.toStdString();
        const QStringList pagine = PagineTestoPdf(percorso);
        ASSERT_EQ(pagine.size(), 1);
        const QString p = Semplice(pagine[0]);
        // U+2026 is the ellipsis. It must not appear, meaning no field was elided to fit.
        EXPECT_FALSE(p.contains(QChar(0x2026))) << p.toStdString();
        // Empty fields are skipped. A filled field must appear whole, right after its label.
        for (const auto& [etichetta, valore] : {std::pair{"Progetto: ", caso.dati.progetto},
                                                 std::pair{"Committente: ", caso.dati.committente},
                                                 std::pair{"Località: ", caso.dati.localita},
                                                 std::pair{"Progettista: ", caso.dati.progettista}})
            if (!valore.isEmpty()) {
                EXPECT_TRUE(p.contains(QString::fromUtf8(etichetta) + valore)) << etichetta << "\n" << p.toStdString();
            }
        EXPECT_TRUE(p.contains(QStringLiteral("Corpo della relazione")));
    }
}

}  // namespace

// A write stopped by the system half-way (a file-size limit, as a full disk): the export says
// so with the reason in Italian and leaves no file; it used to report success with a truncated
// PDF, or the signal killed the program.
TEST_F(RelazioniTest, AnExportStoppedByTheSystemIsToldAndLeavesNoFile)
{
    CatenaPuntone();
    Registra();
    scelto = Pdf(QStringLiteral("limite.pdf"));
    // The current file-size limit is saved. The soft limit is then set to 4096 bytes, so writing
    // the PDF is stopped by the system past that size.
    rlimit vecchio{};
    getrlimit(RLIMIT_FSIZE, &vecchio);
    rlimit limite = vecchio;
    limite.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    f->cmdEsportaPdf->click();
    // The limit is restored right after the click and before any assertion, so a failing ASSERT
    // cannot leave the process limited.
    setrlimit(RLIMIT_FSIZE, &vecchio);
    const auto presi = Presi();
    ASSERT_EQ(presi.size(), 1u);
    EXPECT_TRUE(presi[0].testo.contains(QStringLiteral("Superato il limite di dimensione dei file."))) << presi[0].testo.toStdString();
    EXPECT_FALSE(QFile::exists(scelto));
    // Only files are listed, hidden ones included. Neither the target nor a temporary file from
    // the stopped write may remain.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << "no temporary file either";
}

// The page header names the calculation's code; an NTC 2018 report states its depth check.
TEST_F(RelazioniTest, PageHeaderNamesTheCodeOfTheCalculation)
{
    CatenaPuntone();
    // The joint is registered and verified without `Registra`'s tab check, since only the report
    // text matters here.
    f->Command8->click();
    ASSERT_TRUE(Presi().empty());
    QTemporaryDir cartella;
    for (Normativa n : {Normativa::NTC2008, Normativa::NTC2018}) {
        SCOPED_TRACE(Normative::Nome(n).toStdString());
        const QString percorso = cartella.filePath(Normative::Nome(n) + QStringLiteral(".pdf"));
        QString errore;
        // The complete report is built directly from `GenVerNodi` with each code's default
        // coefficients, bypassing the editor's current coefficients.
        ASSERT_TRUE(Relazione::EsportaRelazioneCompleta(*ModuloTrevon::GenVerNodi, Coefficienti::Predefiniti(n), {}, {}, {},
                                                        percorso, errore))
            << errore.toStdString();
        const QStringList pagine = PagineTestoPdf(percorso);
        ASSERT_FALSE(pagine.isEmpty());
        for (const QString& pagina : pagine) {
            const QString p = Semplice(pagina);
            EXPECT_TRUE(p.contains(QStringLiteral("Verifica Unioni a Dente in Legno (") + Normative::Titolo(n) + QLatin1Char(')')))
                << p.toStdString();
        }
        // The constructive-details line appears in the joined text exactly when the code is NTC
        // 2018.
        EXPECT_EQ(Semplice(pagine.join(QLatin1Char(' '))).contains(QStringLiteral("Dettagli Costruttivi (DIN EN 1995-1-1/NA, NCI NA.12.1)")),
                  n == Normativa::NTC2018);
    }
}

namespace {

// Text of every page, and the number of raster images, of a PDF.
int ImmaginiPdf(const QString& percorso)
{
    // Runs `pdfimages -list`. It returns -1 on a 30-second timeout or a nonzero exit; otherwise it
    // returns output lines minus the two heading lines, so a PDF without images gives 0.
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), percorso});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    // Two heading lines, then one line per image.
    return static_cast<int>(QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2;
}

// Pixels of the drawing's timber colour on a page rendered by poppler.
int PixelLegno(const QString& percorso, int pagina, const QString& cartella)
{
    // Renders only the given page at 40 dpi into one PNG in `cartella`, and returns -1 if pdftoppm
    // fails.
    const QString radice = QDir(cartella).filePath(QStringLiteral("pagina"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                         QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                         QString::number(pagina), percorso, radice});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    // With -singlefile, pdftoppm adds no page suffix, so the image is the root name plus ".png".
    const QImage img(radice + QStringLiteral(".png"));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // A pixel counts when each channel lies within 2 of the reference colour, which allows
            // for small differences in rendering.
            if (std::abs(c.red() - 0xf1) <= 2 && std::abs(c.green() - 0xdf) <= 2 && std::abs(c.blue() - 0xbd) <= 2)
                ++n;
        }
    return n;
}

}  // namespace

// The complete NTC 2018 report of a failing tie–rafter joint, a passing one and a king post,
// with the project's data typed in "Dati Progetto": a cover, the summary of the three joints,
// the project in every page header, each joint's record lines and its drawing as vectors.
TEST_F(RelazioniTest, TheCompleteNtc2018ReportIsACalculationRecord)
{
    // The NTC 2018 coefficients are set before any joint, so all three joints are verified under
    // that code.
    f->ImpostaCoefficienti(Coefficienti::Predefiniti(Normativa::NTC2018));
    CatenaPuntone();
    Registra();
    f->Command3->click();
    // The second tie-rafter joint is built with the argument "20". Its record shows |N| = 20,00 kN
    // against 50,00 kN for the first.
    CatenaPuntone(QStringLiteral("20"));
    Registra();
    f->Command3->click();
    // The king post joint uses index 2 of the type list. Its measurements go into the `txtMis`
    // fields by index, starting at 1.
    f->cmbTipoNodo->setCurrentIndex(2);
    for (const auto& [i, v] : std::vector<std::pair<int, const char*>>{{1, "3"}, {2, "20"}, {3, "2"}, {4, "15"}})
        Batti(f->txtMis[static_cast<std::size_t>(i)], QString::fromUtf8(v));
    // All three bars are C24 and 14 wide. Bar 2 is 24 high, the others 18, and only bars 1 and 3
    // get an angle and a force.
    for (std::size_t k = 1; k <= 3; ++k) {
        Materiale(static_cast<int>(k), C24);
        Batti(f->txtBAsta[k], QStringLiteral("14"));
        Batti(f->txtHAsta[k], k == 2 ? QStringLiteral("24") : QStringLiteral("18"));
        if (k != 2) {
            Batti(f->txtAngAsta[k], k == 1 ? QStringLiteral("30") : QStringLiteral("35"));
            Batti(f->txtNAsta[k], QStringLiteral("40"));
        }
    }
    Registra();

    // Project data are typed into the dialog and kept on OK. They then appear on the cover and in
    // every page header.
    f->cmdDatiProgetto->click();
    auto* modulo = f->findChild<frmDatiProgetto*>();
    ASSERT_NE(modulo, nullptr);
    modulo->txtProgetto->setText(QStringLiteral("Fienile Rossi"));
    modulo->txtCommittente->setText(QStringLiteral("Azienda Agricola Rossi"));
    modulo->txtLocalita->setText(QStringLiteral("Bardi (PR)"));
    modulo->txtProgettista->setText(QStringLiteral("Ing. Maria Bianchi"));
    modulo->txtNote->setPlainText(QStringLiteral("Combinazione SLU fondamentale."));
    modulo->cmdOK->click();

    scelto = Pdf(QStringLiteral("completa.pdf"));
    f->actEsportaCompleta->trigger();
    ASSERT_TRUE(Presi().empty());
    const QStringList pagine = PagineTestoPdf(scelto);
    // At least a cover, the summary, and one page for each of the three joints.
    ASSERT_GE(pagine.size(), 5);
    for (const QString& pagina : pagine)
        EXPECT_TRUE(Semplice(pagina).contains(QStringLiteral("Progetto: Fienile Rossi – Località: Bardi (PR)")))
            << pagina.toStdString();

    const QString copertina = Semplice(pagine[0]);
    for (const char* riga : {"RELAZIONE DI CALCOLO", "Progetto: Fienile Rossi", "Committente: Azienda Agricola Rossi",
                             "Località: Bardi (PR)", "Progettista: Ing. Maria Bianchi", "Combinazione SLU fondamentale.",
                             "Normativa: NTC 2018 – DM 17/01/2018", "Nodi del calcolo: 3", "Nodi non verificati: 2"})
        EXPECT_TRUE(copertina.contains(QString::fromUtf8(riga))) << riga;

    // In the summary, joint 1 fails at 154,4 %, naming its decisive check, and joint 2 passes at
    // 61,8 %. Joint 3's row is checked only up to its type.
    const QString riepilogo = Semplice(pagine[1]);
    for (const char* riga : {"RIEPILOGO DELLE VERIFICHE", "Nodo Tipologia η max Esito",
                             "1 Catena Puntone a Dente Semplice 154,4 % NON VERIFICATO "
                             "verifica determinante: Intaglio SX: compressione inclinata F1",
                             "2 Catena Puntone a Dente Semplice 61,8 % VERIFICATO",
                             "3 Monaco Puntoni a Dente Semplice", "Nodi che non soddisfano le verifiche: 2 su 3"})
        EXPECT_TRUE(riepilogo.contains(QString::fromUtf8(riga))) << riga << "\n" << riepilogo.toStdString();

    // Joint pages are joined from page 3 onward, so a record line is found even when a joint's
    // section runs over a page break.
    const QString nodi = Semplice(pagine.mid(2).join(QLatin1Char(' ')));
    for (const char* riga : {"α = 30,00° |N| = 50,00 kN", "η = σ/fcα1,d = 154,4 % (EN 1995-1-1 (6.16), kc,90 = 1)",
                             "Lunghezza Efficace: Lef = 21,67 cm.",
                             "ESITO: NON VERIFICATO (verifica determinante: Intaglio SX: compressione inclinata F1, η = 154,4 %)",
                             "α = 30,00° |N| = 20,00 kN", "ESITO: VERIFICATO (verifica determinante:",
                             "ESITO: NON VERIFICATO (verifica determinante: Saetta di",
                             // the drawings' dimensions, written as text
                             "tv = 3,00 cm", "Lv = 20,00 cm", "La = 15,00 cm", "R = 30,00 kN", "N2 = 50,00 kN", "tv1 = 3,00 cm",
                             "Lv2 = 15,00 cm", "θ2 = 55,00°"})
        EXPECT_TRUE(nodi.contains(QString::fromUtf8(riga))) << riga;
    // Vectors: no raster image anywhere, yet the first joint's page shows the drawing's fills.
    EXPECT_EQ(ImmaginiPdf(scelto), 0);
    // Page 3, the first joint's, must show more than 200 timber-colour pixels, although the PDF
    // holds no raster image. The summary on page 2 shows none.
    EXPECT_GT(PixelLegno(scelto, 3, cartella.path()), 200);
    EXPECT_EQ(PixelLegno(scelto, 2, cartella.path()), 0) << "the summary has no drawing";
}

// "Dati Progetto": Annulla keeps nothing; notes past the limit are refused with what was typed
// left in place; an NTC 2008 report without project data has no cover.
TEST_F(RelazioniTest, ProjectDataAreKeptOnlyOnOkAndAnNtc2008ReportWithoutThemHasNoCover)
{
    CatenaPuntone();
    Registra();
    f->cmdDatiProgetto->click();
    auto* modulo = f->findChild<frmDatiProgetto*>();
    ASSERT_NE(modulo, nullptr);
    modulo->txtProgetto->setText(QStringLiteral("Da non tenere"));
    modulo->cmdAnnulla->click();
    // Pending deferred deletes are processed, so the dialog closed by Annulla is gone before
    // `findChild` looks for the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(CalcoloInCorso::Istanza().progetto().Vuoto());

    scelto = Pdf(QStringLiteral("senza.pdf"));
    f->actEsportaCompleta->trigger();
    ASSERT_TRUE(Presi().empty());
    const QStringList pagine = PagineTestoPdf(scelto);
    // An NTC 2008 report without project data holds only the joint's page, with no cover and no
    // project line.
    ASSERT_EQ(pagine.size(), 1) << "the joint's page alone";
    EXPECT_FALSE(pagine[0].contains(QStringLiteral("Progetto:")));

    f->cmdDatiProgetto->click();
    modulo = f->findChild<frmDatiProgetto*>();
    ASSERT_NE(modulo, nullptr);
    // The notes are one character over `MassimoNote`.
    const QString lunghe(DatiProgetto::MassimoNote + 1, QLatin1Char('n'));
    modulo->txtProgetto->setText(QStringLiteral("Fienile"));
    modulo->txtNote->setPlainText(lunghe);
    // OK with overlong notes shows the message, keeps the dialog open with the typed text, and
    // stores nothing.
    modulo->cmdOK->click();
    const auto presi = Presi();
    ASSERT_EQ(presi.size(), 1u);
    EXPECT_EQ(presi[0].testo, QStringLiteral("Le note superano i 2000 caratteri.\nAbbreviarle prima di confermare."));
    EXPECT_TRUE(modulo->isVisible());
    EXPECT_EQ(modulo->txtNote->toPlainText(), lunghe);
    EXPECT_TRUE(CalcoloInCorso::Istanza().progetto().Vuoto());
    // Shortened, they are kept; with project data even an NTC 2008 report opens with the cover.
    modulo->txtNote->setPlainText(QStringLiteral("Brevi"));
    modulo->cmdOK->click();
    EXPECT_EQ(CalcoloInCorso::Istanza().progetto().progetto, QStringLiteral("Fienile"));
    EXPECT_EQ(CalcoloInCorso::Istanza().progetto().note, QStringLiteral("Brevi"));
    scelto = Pdf(QStringLiteral("con.pdf"));
    f->actEsportaCompleta->trigger();
    const QStringList conCopertina = PagineTestoPdf(scelto);
    // Once project data are stored, the report grows to three pages. The cover comes first and the
    // third page carries the project in its header.
    ASSERT_EQ(conCopertina.size(), 3);
    EXPECT_TRUE(conCopertina[0].contains(QStringLiteral("RELAZIONE DI CALCOLO")));
    EXPECT_TRUE(Semplice(conCopertina[2]).contains(QStringLiteral("Progetto: Fienile")));
    // The NTC 2008 joint page still has no ESITO line, unlike the NTC 2018 record.
    EXPECT_FALSE(conCopertina[2].contains(QStringLiteral("ESITO"))) << "an NTC 2008 joint's report is unchanged";
}
