/*
 * Tests the shell's shared services and the program's start-up. MsgBox is checked two ways:
 * through the AvvisiProva responder, which records each message and answers it, and through a real
 * QMessageBox that a deferred click answers. The start-up tests call Main() in temporary folders
 * set with DatabaseMateriali::ImpostaCartelle, then find the main window among the top-level
 * widgets. Several tests change process-wide state (the default locale, the responder, the beep
 * hook, the archive folders, the running calculation), and each one puts it back or releases it
 * before it ends, so later tests start clean.
 */
#include "AvvisiProva.h"

#include "calcolo/CalcoloInCorso.h"
#include "calcolo/FileCalcolo.h"
#include "calcolo/Numeri.h"
#include "nucleo/CalcoliProva.h"
#include "materials/DatabaseMateriali.h"
#include "shell/GestioneNodi.h"
#include "shell/ModuloTrevon.h"
#include "shell/frmMain.h"
#include "shell/frmTipoVer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>
#include <vector>

#include <stdexcept>

using namespace ModuloTrevon;

namespace {

// Answers the real modal box MsgBox opens: records it and clicks the button with role.
struct ClicDifferito {
    // Filled in by the deferred click from the box it finds; the button texts lose their '&'
    // mnemonic marks.
    QString titolo, testo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QStringList pulsanti;

    // MsgBox blocks inside the box's own event loop, so the click is queued with a zero timer and
    // runs only once that loop is going; it captures this, so the object must outlive the MsgBox
    // call that follows.
    void prepara(QMessageBox::StandardButton daPremere)
    {
        QTimer::singleShot(0, [this, daPremere] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no modal box active it returns without recording or clicking anything.
            if (!box)
                return;
            titolo = box->windowTitle();
            testo = box->text();
            icona = box->icon();
            for (QAbstractButton* b : box->buttons())
                pulsanti << b->text().remove(u'&');
            // The button is looked up by its standard role, not by its text, so the click does not
            // depend on the language of the labels.
            box->button(daPremere)->click();
        });
    }
};

}  // namespace

TEST(MsgBox, ResponderReceivesTextButtonsIconAndTitle)
{
    AvvisiProva avvisi;
    avvisi.Rispondi(Risposta::No);
    // The responder answers No to the question with three buttons, and MsgBox returns that answer
    // unchanged.
    EXPECT_EQ(MsgBox(QStringLiteral("Salvare?\nRiga due"), Pulsanti::SiNoAnnulla, Icona::Informazione,
                     QStringLiteral("Titolo")),
              Risposta::No);
    // Only text given: the defaults are a single OK button, no icon and the application's name as
    // the title.
    EXPECT_EQ(MsgBox(QStringLiteral("Solo testo")), Risposta::OK);
    ASSERT_EQ(avvisi.ricevuti.size(), 2u);
    const Avviso& primo = avvisi.ricevuti[0].avviso;
    EXPECT_EQ(primo.testo, QStringLiteral("Salvare?\nRiga due"));
    EXPECT_EQ(primo.pulsanti, Pulsanti::SiNoAnnulla);
    EXPECT_EQ(primo.icona, Icona::Informazione);
    EXPECT_EQ(primo.titolo, QStringLiteral("Titolo"));
    const Avviso& secondo = avvisi.ricevuti[1].avviso;
    EXPECT_EQ(secondo.pulsanti, Pulsanti::OK);
    EXPECT_EQ(secondo.icona, Icona::Nessuna);
    EXPECT_EQ(secondo.titolo, QStringLiteral("Trevon-SL"));   // the application's name
}

// Start-up makes Italian the default locale, so Qt's file dialogs give "dic", not "Dec"; the
// program's own number reading does not move with it.
TEST(AvvioItaliano, DialogsSpeakItalianAndNumbersReadAsBefore)
{
    // Default locale saved here and restored at the end, so later tests do not run in Italian.
    const QLocale prima;
    const QStringList testi = {QStringLiteral("1,5"), QStringLiteral("1.5"), QStringLiteral("1.500"),
                               QStringLiteral("1.234,5"), QStringLiteral("-0,25"), QStringLiteral("abc")};
    std::vector<std::optional<double>> letti;
    // Each string is read before the translation is loaded and again after it; the two results
    // must match, including the one that cannot be read.
    for (const QString& t : testi)
        letti.push_back(Numeri::Leggi(t));
    CaricaTraduzioneQt();
    const QLocale dopo;
    EXPECT_EQ(dopo.language(), QLocale::Italian);
    EXPECT_EQ(dopo.territory(), QLocale::Italy);
    // Month 12 in short form is "dic" under the Italian default.
    EXPECT_EQ(dopo.monthName(12, QLocale::ShortFormat), QStringLiteral("dic"));
    EXPECT_EQ(dopo.toString(QDate(2026, 12, 11), QStringLiteral("d MMM yyyy")), QStringLiteral("11 dic 2026"));
    for (qsizetype i = 0; i < testi.size(); ++i)
        EXPECT_EQ(Numeri::Leggi(testi.at(i)), letti[static_cast<std::size_t>(i)]) << testi.at(i).toStdString();
    QLocale::setDefault(prima);
}

TEST(MsgBox, RealBoxHasItalianButtonsAndMapsTheAnswer)
{
    ASSERT_TRUE(CaricaTraduzioneQt()) << "qt6-translations-l10n is not installed";
    // An empty responder makes MsgBox open a real box; the closing line puts back RispostaInattesa
    // for the other tests.
    ImpostaRisponditore({});
    struct Caso {
        Pulsanti pulsanti;
        Icona icona;
        QMessageBox::StandardButton premuto;
        Risposta attesa;
        QMessageBox::Icon iconaQt;
        QStringList testiPulsanti;
    };
    const Caso casi[] = {
        {Pulsanti::OK, Icona::Nessuna, QMessageBox::Ok, Risposta::OK, QMessageBox::NoIcon, {"OK"}},
        {Pulsanti::SiNo, Icona::Domanda, QMessageBox::Yes, Risposta::Si, QMessageBox::Question,
         {"Sì", "No"}},
        {Pulsanti::SiNo, Icona::Critica, QMessageBox::No, Risposta::No, QMessageBox::Critical,
         {"Sì", "No"}},
        {Pulsanti::SiNoAnnulla, Icona::Informazione, QMessageBox::Cancel, Risposta::Annulla,
         QMessageBox::Information, {"Sì", "No", "Annulla"}},
    };
    for (const Caso& caso : casi) {
        ClicDifferito clic;
        clic.prepara(caso.premuto);
        const Risposta r = MsgBox(QStringLiteral("Domanda"), caso.pulsanti, caso.icona);
        EXPECT_EQ(r, caso.attesa);
        EXPECT_EQ(clic.titolo, QStringLiteral("Trevon-SL"));
        EXPECT_EQ(clic.testo, QStringLiteral("Domanda"));
        EXPECT_EQ(clic.icona, caso.iconaQt);
        // Sorted before comparing, because the order of the buttons in a QMessageBox depends on
        // the platform's style.
        QStringList ordinati = clic.pulsanti, attesi = caso.testiPulsanti;
        ordinati.sort();
        attesi.sort();
        EXPECT_EQ(ordinati, attesi);
    }
    ImpostaRisponditore(RispostaInattesa);
}

TEST(Beep, HookObservesBeeps)
{
    int beep = 0;
    // The hook counts calls; it is replaced with a no-op afterwards because the lambda holds a
    // reference to the local counter, which ends with the test.
    ImpostaBeep([&beep] { ++beep; });
    Beep();
    Beep();
    EXPECT_EQ(beep, 2);
    ImpostaBeep([] {});
}

// The guard sets the wait cursor while it lives and takes it off on scope exit, an exception or a
// nested guard's end, so no override is left behind.
TEST(CursoreOccupato, RestoresThePointerOnEveryPath)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        CursoreOccupato occupato;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    try {
        CursoreOccupato occupato;
        throw std::runtime_error("errore nel mezzo");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    {   // nested guards: the pointer is busy until the outer one ends
        CursoreOccupato esterno;
        { CursoreOccupato interno; }
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(SelezionaTesto, ShownBoxGetsFocusAndWholeSelection)
{
    QWidget finestra;
    auto* altro = new QLineEdit(QStringLiteral("altro"), &finestra);
    auto* box = new QLineEdit(QStringLiteral("12,5 kN"), &finestra);
    finestra.show();
    altro->setFocus();
    // Cursor placed mid-text, so the test shows the whole text is selected from 0 and not just
    // from the cursor on.
    box->setCursorPosition(2);

    SelezionaTesto(box);
    EXPECT_EQ(finestra.focusWidget(), box);
    EXPECT_EQ(box->selectionStart(), 0);
    EXPECT_EQ(box->selectedText(), QStringLiteral("12,5 kN"));
}

TEST(SelezionaTesto, HiddenOrDisabledBoxIsLeftAlone)
{
    QWidget finestra;
    auto* altro = new QLineEdit(QStringLiteral("altro"), &finestra);
    auto* nascosto = new QLineEdit(QStringLiteral("nascosto"), &finestra);
    auto* disattivo = new QLineEdit(QStringLiteral("disattivo"), &finestra);
    nascosto->hide();
    disattivo->setEnabled(false);
    finestra.show();
    altro->setFocus();

    // A hidden box, a disabled box and null are all ignored: focus stays on the other box and
    // nothing gets selected.
    SelezionaTesto(nascosto);
    SelezionaTesto(disattivo);
    SelezionaTesto(nullptr);
    EXPECT_EQ(finestra.focusWidget(), altro);
    EXPECT_FALSE(nascosto->hasSelectedText());
    EXPECT_FALSE(disattivo->hasSelectedText());
}

// Holds only while no earlier test in the process has left a calculation running; the shell tests
// release it in their teardown.
TEST(StatoCalcolo, AbsentBeforeAnyCalculation)
{
    EXPECT_EQ(GenVerNodi, nullptr);
    EXPECT_EQ(NodoCorrente, nullptr);
}

// Start-up in temporary folders: PiGreco, provisioning, and the main window in every case.
class AvvioProgramma : public ::testing::Test {
protected:
    // Each test gets an app folder and a data folder inside a fresh temporary directory; only the
    // app folder is created, and the archive's copy is expected to appear in the data folder.
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        applicazione = cartella.filePath(QStringLiteral("app"));
        dati = cartella.filePath(QStringLiteral("dati"));
        ASSERT_TRUE(QDir().mkpath(applicazione));
        DatabaseMateriali::ImpostaCartelle(applicazione, dati);
    }
    void TearDown() override
    {
        // Every main window Main() opened is closed, deferred deletions are flushed, then the
        // archive is closed and its folders reset, so the next test starts without a database.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmMain*>(w))
                w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DatabaseMateriali::ChiudiDatabaseMateriali();
        DatabaseMateriali::ImpostaCartelle({}, {});
    }
    // The main window Main() opened, or null.
    static frmMain* finestraPrincipale()
    {
        // When several main windows exist, the last one in the list is returned; visibility is not
        // checked.
        frmMain* principale = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<frmMain*>(w))
                principale = m;
        return principale;
    }
    static int finestrePrincipaliVisibili()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmMain*>(w) && w->isVisible())
                ++n;
        return n;
    }

    QTemporaryDir cartella;
    QString applicazione, dati;
};

TEST_F(AvvioProgramma, SetsPiGrecoProvisionsTheArchiveAndShowsTheMainWindow)
{
    // The archive model is copied from the executable's folder into the test's app folder, where
    // start-up looks for it.
    const QString modello = QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("DalvexQOR.DEF"));
    ASSERT_TRUE(QFile::copy(modello, QDir(applicazione).filePath(QStringLiteral("DalvexQOR.DEF"))));
    // Zeroed first so the test proves Main() is what sets it: 3.1415927f is the float nearest to
    // pi.
    PiGreco = 0;
    EXPECT_EQ(Main(), 0);
    EXPECT_EQ(PiGreco, 3.1415927f);
    EXPECT_EQ(PiGreco, static_cast<float>(3.14159265358979323846));
    EXPECT_TRUE(QFile::exists(QDir(dati).filePath(QStringLiteral("MaterialiQor.dms"))));
    EXPECT_EQ(finestrePrincipaliVisibili(), 1);

    // The start window opens inside it, at the bottom centre of the client area.
    frmMain* principale = finestraPrincipale();
    ASSERT_NE(principale, nullptr);
    // Events are processed so the start window's frame takes its final place before it is
    // measured.
    QApplication::processEvents();
    auto* cornice = qobject_cast<QMdiSubWindow*>(principale->TipoVer()->parentWidget());
    ASSERT_NE(cornice, nullptr);
    EXPECT_TRUE(principale->TipoVer()->isVisible());
    const QSize cliente = principale->AreaFinestre()->viewport()->size();
    // Centred across the client width and resting on its bottom edge.
    EXPECT_EQ(cornice->x(), (cliente.width() - cornice->width()) / 2);
    EXPECT_EQ(cornice->y(), cliente.height() - cornice->height());
}

TEST_F(AvvioProgramma, MissingArchiveShowsItsMessageAndTheMainWindowStillOpens)
{
    // No archive model was copied here, so start-up reports a single error titled "ERRORE SISTEMA
    // SOFTWARE" and still shows the main window.
    AvvisiProva avvisi;
    EXPECT_EQ(Main(), 0);
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    EXPECT_EQ(avvisi.ricevuti[0].avviso.titolo, QStringLiteral("ERRORE SISTEMA SOFTWARE"));
    EXPECT_EQ(finestrePrincipaliVisibili(), 1);
}

// The main window's title names the calculation's file and marks its unsaved changes with "*".
TEST_F(AvvioProgramma, TheTitleNamesTheCalculationAndMarksUnsavedChanges)
{
    AvvisiProva avvisi;
    EXPECT_EQ(Main(), 0);
    frmMain* principale = finestraPrincipale();
    ASSERT_NE(principale, nullptr);
    const QString programma = QStringLiteral("Trevon-SL  \u2013  Verifica Unioni a Dente in Legno");
    AvviaGestioneNodi();
    // The "[*]" marker shows as "*" only while the window is flagged as modified, so the title
    // text stays the same whichever way the flag is set.
    EXPECT_EQ(principale->windowTitle(), programma + QStringLiteral("  \u2013  Nuovo Calcolo[*]"));
    EXPECT_FALSE(principale->isWindowModified()) << "nothing registered yet";

    CalcoloInCorso& calcolo = CalcoloInCorso::Istanza();
    calcolo.registro->Nodi->Item(1)->TipoNodo = "Catena Puntone a Dente Semplice";
    // A change to a joint counts only once it is reported with SegnalaModifica.
    calcolo.SegnalaModifica();
    EXPECT_TRUE(principale->isWindowModified());

    // Saving records the path and the bytes written: the title switches to the file name and the
    // modified flag clears.
    calcolo.SegnaSalvato(cartella.filePath(QStringLiteral("capriata.trv")), FileCalcolo::Scrivi(calcolo.Dati()));
    EXPECT_EQ(principale->windowTitle(), programma + QStringLiteral("  \u2013  capriata.trv[*]"));
    EXPECT_FALSE(principale->isWindowModified());
    DatiProgetto d;
    d.progetto = QStringLiteral("Fienile");
    calcolo.ImpostaProgetto(d);
    EXPECT_TRUE(principale->isWindowModified()) << "the project's data are part of the calculation";
    // Releases the running calculation, so later tests start without a register.
    RilasciaGestioneNodi();
}

// A calculation file given at start-up ("Trevon-SL capriata.trv", the desktop's "Apri con") is
// opened once the main window shows, and the start window makes way for the editor.
TEST_F(AvvioProgramma, AFileGivenAtStartUpIsOpened)
{
    const QString modello = QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("DalvexQOR.DEF"));
    ASSERT_TRUE(QFile::copy(modello, QDir(applicazione).filePath(QStringLiteral("DalvexQOR.DEF"))));
    FileCalcolo::Calcolo c;
    c.nodi.push_back(CalcoliProva::CatenaPuntone(5));
    const QString file = cartella.filePath(QStringLiteral("capriata.trv"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(FileCalcolo::Scrivi(c));
    }
    AvvisiProva avvisi;
    avvisi.Rispondi(Risposta::OK);   // the file's material differs from the archive's: told once
    EXPECT_EQ(Main(file), 0);
    frmMain* principale = finestraPrincipale();
    ASSERT_NE(principale, nullptr);
    // The path is stored in absolute form.
    EXPECT_EQ(CalcoloInCorso::Istanza().Percorso(), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(CalcoloInCorso::Istanza().TotaleNodi(), 1);
    // The editor has taken the start window's place, so the start window is hidden.
    EXPECT_FALSE(principale->TipoVer()->isVisible());
    EXPECT_TRUE(principale->windowTitle().endsWith(QStringLiteral("capriata.trv[*]")));
    RilasciaGestioneNodi();
}
