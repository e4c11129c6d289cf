// Adding, stepping through and removing joints, the prompt for unregistered changes, the
// joint counter, the guidance note and closing the editor.
#include "GestioneProva.h"

#include "comune/DocumentiTrevon.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QSet>
#include <QTemporaryDir>

using ModuloTrevon::Icona;
using ModuloTrevon::NodoCorrente;
using ModuloTrevon::Pulsanti;
using ModuloTrevon::Risposta;

namespace {

// Expected unregistered-changes prompt: the fixed warning, then the joint label, then the
// question. An empty label, as for adding, puts the question right after the warning.
QString Prompt(const QString& nodo, const QString& domanda)
{
    return QStringLiteral("Attenzione!\n\nLe modifiche apportate al Nodo Corrente non sono state registrate\n\n") +
           nodo + domanda;
}

}  // namespace

// The fixture's editor starts on its single joint. The type combo has no selection, Command8 asks
// for a type, and the remove, back and forward commands are all disabled.
TEST_F(GestioneTest, OpensOnOneNewJointWithoutType)
{
    ASSERT_EQ(Totale(), 1);
    EXPECT_EQ(NodoCorrente.get(), &Nodo(1));
    EXPECT_EQ(Nodo(1).TipoNodo, "");
    EXPECT_EQ(f->lblNodoCorrente->text(), QStringLiteral("1"));
    EXPECT_EQ(f->lblNodiTot->text(), QStringLiteral("1"));
    EXPECT_EQ(f->ModifNodo, 0) << "an untouched joint has nothing to register";
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->cmbTipoNodo->currentIndex(), -1);
    EXPECT_FALSE(f->Command8->isEnabled());
    EXPECT_EQ(f->Command8->text(), QStringLiteral("Seleziona Tipo Unione"));
    EXPECT_EQ(Relazione(), QStringLiteral("Selezionare Tipo di Unione"));
    for (QPushButton* b : {f->Command4, f->Command5, f->Command6})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

// ImpostaContatore sets the counter and the three command states from it: remove is on unless the
// current joint is "1", back needs a current joint above 1, and forward needs one below the total.
// An empty current joint enables remove and forward but not back.
TEST_F(GestioneTest, CounterEnablesRemovalAndSteps)
{
    struct Caso {
        const char* corrente;
        const char* totale;
        bool rimuovi, indietro, avanti;
    };
    const Caso casi[] = {
        {"1", "1", false, false, false}, {"1", "2", false, false, true},
        {"2", "2", true, true, false},   {"2", "3", true, true, true},
        {"3", "3", true, true, false},   {"", "3", true, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.corrente) + " / " + c.totale);
        f->ImpostaContatore(QStringLiteral("x"));   // a change in every row
        f->lblNodiTot->setText(QString::fromLatin1(c.totale));
        f->ImpostaContatore(QString::fromLatin1(c.corrente));
        EXPECT_EQ(f->Command6->isEnabled(), c.rimuovi);
        EXPECT_EQ(f->Command4->isEnabled(), c.indietro);
        EXPECT_EQ(f->Command5->isEnabled(), c.avanti);
    }
}

// CatenaPuntone fills joint 1, and Command8 registers it, which locks the type combo. Adding then
// asks nothing because ModifNodo is 0. The new joint 2 opens on tab 0 with the combo unlocked,
// focused, white and without a selection.
TEST_F(GestioneTest, AddingAfterAVerifiedJointAsksNothingAndOpensTheTypeList)
{
    CatenaPuntone();
    f->Command8->click();
    ASSERT_FALSE(f->cmbTipoNodo->isEnabled());
    f->Command3->click();
    EXPECT_TRUE(Presi().empty());
    ASSERT_EQ(Totale(), 2);
    EXPECT_EQ(NodoCorrente.get(), &Nodo(2));
    EXPECT_EQ(f->lblNodoCorrente->text(), QStringLiteral("2"));
    EXPECT_EQ(f->lblNodiTot->text(), QStringLiteral("2"));
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_TRUE(f->cmbTipoNodo->isEnabled());
    EXPECT_EQ(NomeFocus(*f), QStringLiteral("cmbTipoNodo"));
    EXPECT_EQ(f->cmbTipoNodo->palette().color(QPalette::Button), QColor(Qt::white));
    EXPECT_EQ(f->cmbTipoNodo->currentIndex(), -1);
    EXPECT_EQ(f->ModifNodo, 0);
    EXPECT_FALSE(f->Command8->isEnabled());
    EXPECT_TRUE(f->Command4->isEnabled());
    EXPECT_FALSE(f->Command5->isEnabled());
    EXPECT_TRUE(f->Command6->isEnabled());
}

// Joint 1 verified, joint 2 a rafter–strut joint typed and not registered: each command asks,
// and the answer decides.
TEST_F(GestioneTest, PromptForUnregisteredChangesDecidesEachCommand)
{
    // Each case rebuilds a fresh calculation: joint 1 registered, joint 2 added. For Avanti it
    // first steps back so that joint 1 is the edited joint and there is a joint to move to.
    // PuntoneSaetta then types unregistered rafter–strut data (ModifNodo 1), and the queued answer
    // decides. Cancel stays put, No moves without registering, and Yes registers and then moves;
    // for example, "Aggiungi, No" ends on joint 3 of 3.
    enum class Comando { Aggiungi, Indietro, Avanti };
    struct Caso {
        const char* caso;
        Comando comando;
        Risposta risposta;
        QString testo;
        int corrente;       // counter afterwards
        int totale;
        bool registrato;    // the typed joint was registered
    };
    const QString nodo2 = QStringLiteral("Nodo N.2  \"Puntone Saetta a Dente Semplice\"\n\n");
    const QString nodo1 = QStringLiteral("Nodo N.1  \"Puntone Saetta a Dente Semplice\"\n\n");
    const QString nuovo = QStringLiteral("Registrare Modifiche prima di creare nuovo Nodo?");
    const QString prec = QStringLiteral("Registrare Modifiche prima di spostarsi al Nodo Precedente?");
    const QString succ = QStringLiteral("Registrare Modifiche prima di spostarsi al Nodo Successivo?");
    const Caso casi[] = {
        {"Aggiungi, Cancel", Comando::Aggiungi, Risposta::Annulla, Prompt({}, nuovo), 2, 2, false},
        {"Aggiungi, No", Comando::Aggiungi, Risposta::No, Prompt({}, nuovo), 3, 3, false},
        {"Aggiungi, Yes", Comando::Aggiungi, Risposta::Si, Prompt({}, nuovo), 3, 3, true},
        {"Indietro, Cancel", Comando::Indietro, Risposta::Annulla, Prompt(nodo2, prec), 2, 2, false},
        {"Indietro, No", Comando::Indietro, Risposta::No, Prompt(nodo2, prec), 1, 2, false},
        {"Indietro, Yes", Comando::Indietro, Risposta::Si, Prompt(nodo2, prec), 1, 2, true},
        {"Avanti, Cancel", Comando::Avanti, Risposta::Annulla, Prompt(nodo1, succ), 1, 2, false},
        {"Avanti, No", Comando::Avanti, Risposta::No, Prompt(nodo1, succ), 2, 2, false},
        {"Avanti, Yes", Comando::Avanti, Risposta::Si, Prompt(nodo1, succ), 2, 2, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        NuovoCalcoloNoSalva();
        CatenaPuntone();
        f->Command8->click();
        f->Command3->click();
        ASSERT_EQ(Totale(), 2);
        clsNodo* modificato = &Nodo(2);
        if (c.comando == Comando::Avanti) {
            f->Command4->click();   // the rafter–strut joint is typed over joint 1
            modificato = &Nodo(1);
        }
        ASSERT_TRUE(Presi().empty());
        PuntoneSaetta();
        ASSERT_EQ(f->ModifNodo, 1);
        // The report is kept so that after Cancel it can be shown unchanged.
        const QString relazione = Relazione();

        // Queues the answer returned by the next message box, which is the prompt raised by the
        // command below.
        avvisi.Rispondi(c.risposta);
        switch (c.comando) {
        case Comando::Aggiungi: f->Command3->click(); break;
        case Comando::Indietro: f->Command4->click(); break;
        case Comando::Avanti: f->Command5->click(); break;
        }
        // Exactly one message was shown, and its text, buttons, icon and title are checked against
        // the case.
        const auto presi = Presi();
        ASSERT_EQ(presi.size(), 1u);
        EXPECT_EQ(presi[0].testo, c.testo);
        EXPECT_EQ(presi[0].pulsanti, Pulsanti::SiNoAnnulla);
        EXPECT_EQ(presi[0].icona, Icona::Domanda);
        EXPECT_EQ(presi[0].titolo, QStringLiteral("Trevon-SL"));
        EXPECT_EQ(f->lblNodoCorrente->text(), QString::number(c.corrente));
        EXPECT_EQ(Totale(), c.totale);
        EXPECT_EQ(f->lblNodiTot->text(), QString::number(c.totale));
        EXPECT_EQ(NodoCorrente.get(), &Nodo(c.corrente));
        // The typed joint counts as registered only if its stored type became the rafter–strut
        // type.
        EXPECT_EQ(modificato->TipoNodo == "Puntone Saetta a Dente Semplice", c.registrato);
        if (c.risposta == Risposta::Annulla) {
            EXPECT_EQ(f->ModifNodo, 1);
            EXPECT_EQ(Relazione(), relazione);
            EXPECT_EQ(f->txtNAsta[3]->text(), QStringLiteral("30")) << "the typed data stay";
        }
        if (c.registrato && c.comando != Comando::Aggiungi) {
            // The registered joint was also verified before the move.
            EXPECT_NE(modificato->tens1, 0.0f);
        }
    }
}

// Joint 2 has no type, so after the edit on txtReaz the prompt labels it "Nodo N.2" with no quoted
// type name.
TEST_F(GestioneTest, PromptNamesAJointWithoutTypeByItsNumberOnly)
{
    CatenaPuntone();
    f->Command8->click();
    f->Command3->click();
    f->txtReaz->setText(QStringLiteral("1"));   // an edit on the joint without type
    avvisi.Rispondi(Risposta::Annulla);
    f->Command4->click();
    const auto presi = Presi();
    ASSERT_EQ(presi.size(), 1u);
    EXPECT_EQ(presi[0].testo,
              Prompt(QStringLiteral("Nodo N.2\n\n"),
                     QStringLiteral("Registrare Modifiche prima di spostarsi al Nodo Precedente?")));
}

// With a type but no data, Yes leads to a second message titled "Controllo Dati", and the editor
// stays on joint 2 instead of stepping back.
TEST_F(GestioneTest, AnsweringYesWithRefusedDataStaysOnTheJoint)
{
    CatenaPuntone();
    f->Command8->click();
    f->Command3->click();
    f->cmbTipoNodo->setCurrentIndex(1);   // typed, but nothing filled in
    avvisi.Rispondi(Risposta::Si);
    f->Command4->click();
    const auto presi = Presi();
    ASSERT_EQ(presi.size(), 2u);
    EXPECT_EQ(presi[1].titolo, QStringLiteral("Controllo Dati"));
    EXPECT_EQ(f->lblNodoCorrente->text(), QStringLiteral("2"));
    EXPECT_EQ(NodoCorrente.get(), &Nodo(2));
}

// ModifNodo is cleared so that no prompt can appear. At each end the handler only beeps once: no
// move, no reload and no message.
TEST_F(GestioneTest, StepsStopAtTheFirstAndLastJoint)
{
    CatenaPuntone();
    f->Command8->click();
    const QString relazione = Relazione();
    clsNodo* corrente = NodoCorrente.get();

    f->ModifNodo = 0;
    int beep = avvisi.beep;
    f->Command4_Click();   // the button is disabled on joint 1: the handler itself
    EXPECT_EQ(avvisi.beep, beep + 1);
    EXPECT_EQ(f->lblNodoCorrente->text(), QStringLiteral("1"));
    EXPECT_EQ(NodoCorrente.get(), corrente);
    EXPECT_EQ(Relazione(), relazione) << "nothing reloaded";

    // A second joint is added so that joint 2 is the last one, where forward must stop.
    f->Command3->click();
    f->ModifNodo = 0;
    corrente = NodoCorrente.get();
    beep = avvisi.beep;
    f->Command5_Click();
    EXPECT_EQ(avvisi.beep, beep + 1);
    EXPECT_EQ(f->lblNodoCorrente->text(), QStringLiteral("2"));
    EXPECT_EQ(NodoCorrente.get(), corrente);
    EXPECT_TRUE(Presi().empty());
}

// Stepping back reloads joint 1's stored data into the fields (notch depth 3, reaction 30, both
// materials). It shows the last bar's tab and the report already written, and leaves ModifNodo 0
// with Command8 disabled.
TEST_F(GestioneTest, SteppingShowsTheJointAgainAndVerifiesIt)
{
    CatenaPuntone();
    f->Command8->click();
    const QString relazione = Relazione();
    f->Command3->click();
    ASSERT_EQ(Relazione(), QStringLiteral("Selezionare Tipo di Unione"));

    f->Command4->click();
    EXPECT_TRUE(Presi().empty());
    EXPECT_EQ(NodoCorrente.get(), &Nodo(1));
    EXPECT_EQ(f->cmbTipoNodo->currentIndex(), 0);
    EXPECT_EQ(f->txtMis[1]->text(), QStringLiteral("3"));
    EXPECT_EQ(f->txtMis[2]->text(), QStringLiteral("20"));
    EXPECT_EQ(f->txtReaz->text(), QStringLiteral("30"));
    EXPECT_EQ(f->txtLapp->text(), QStringLiteral("15"));
    EXPECT_EQ(f->txtAngAsta[2]->text(), QStringLiteral("30"));
    EXPECT_EQ(f->LstMatAsta[1]->topLevelItem(0)->text(1), QString::number(C30));
    EXPECT_EQ(f->LstMatAsta[2]->topLevelItem(0)->text(1), QString::number(C24));
    EXPECT_EQ(f->SSTab2->currentIndex(), 1) << "the last bar's tab";
    EXPECT_EQ(Relazione(), relazione);
    EXPECT_EQ(f->ModifNodo, 0);
    EXPECT_FALSE(f->Command8->isEnabled());

    // Joint 2 has no type, so stepping to it only clears the fields and shows the placeholder
    // report.
    f->Command5->click();   // joint 2 has no type: shown, not verified
    EXPECT_EQ(NodoCorrente.get(), &Nodo(2));
    EXPECT_EQ(f->cmbTipoNodo->currentIndex(), -1);
    EXPECT_EQ(f->txtMis[1]->text(), QString());
    EXPECT_EQ(Relazione(), QStringLiteral("Selezionare Tipo di Unione"));
    EXPECT_TRUE(Presi().empty());
}

// A joint shown again whose data no longer pass (its material left the archive) keeps the
// report written from its stored results, titled with its own number.
TEST_F(GestioneTest, ReportOfAJointShownWithoutVerificationNamesThatJoint)
{
    // Material 24 is removed from the archive before stepping back, so joint 1 no longer passes
    // the check. The step only beeps, shows no message, and keeps the report from the stored
    // results, headed with joint 1.
    CatenaPuntone();
    f->Command8->click();
    f->Command3->click();
    archivio.Esegui(QStringLiteral("DELETE FROM Legno WHERE Numero=24"));
    const int beep = avvisi.beep;
    f->Command4->click();
    EXPECT_TRUE(Presi().empty());
    EXPECT_GT(avvisi.beep, beep);
    EXPECT_TRUE(Relazione().startsWith(QStringLiteral(" VERIFICA NODO N.1\n"))) << Relazione().left(40).toStdString();
    EXPECT_TRUE(Relazione().contains(QStringLiteral("Verifica a Taglio - tallone")));
}

// Three registered joints, with notch depths 2, 3 and 4 in txtMis[1], so the joint shown after a
// removal can be recognised.
TEST_F(GestioneTest, RemovalRenumbersAndShowsTheNeighbour)
{
    // Three joints told apart by their notch depth.
    for (int n = 1; n <= 3; ++n) {
        if (n > 1)
            f->Command3->click();
        CatenaPuntone();
        Batti(f->txtMis[1], QString::number(n + 1));
        f->Command8->click();
    }
    ASSERT_EQ(Totale(), 3);
    ASSERT_TRUE(Presi().empty());
    // The third joint is kept so it can be added back later to build a three-joint register again.
    const std::shared_ptr<clsNodo> terzo = ModuloTrevon::GenVerNodi->Nodi->Item(3);

    // Answering No to the removal question keeps all three joints.
    avvisi.Rispondi(Risposta::No);
    f->Command6->click();
    auto presi = Presi();
    ASSERT_EQ(presi.size(), 1u);
    EXPECT_EQ(presi[0].testo, QStringLiteral("Rimuovere il Nodo Selezionato?\n"));
    EXPECT_EQ(presi[0].pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(presi[0].icona, Icona::Domanda);
    EXPECT_EQ(Totale(), 3);

    // Removing joint 3 of 3 shows joint 2.
    avvisi.Rispondi(Risposta::Si);
    f->Command6->click();
    ASSERT_EQ(Presi().size(), 1u);
    EXPECT_EQ(Totale(), 2);
    EXPECT_EQ(f->lblNodiTot->text(), QStringLiteral("2"));
    EXPECT_EQ(f->lblNodoCorrente->text(), QStringLiteral("2"));
    EXPECT_EQ(f->txtMis[1]->text(), QStringLiteral("3"));
    EXPECT_EQ(f->ModifNodo, 0);
    EXPECT_FALSE(f->Command8->isEnabled());
    EXPECT_FALSE(f->Command5->isEnabled());

    // Removing joint 2 of 3 shows joint 1, and the last joint moves down to number 2.
    ModuloTrevon::GenVerNodi->Nodi->Add(terzo);
    f->lblNodiTot->setText(QStringLiteral("3"));
    avvisi.Rispondi(Risposta::Si);
    f->Command6->click();
    ASSERT_EQ(Presi().size(), 1u);
    EXPECT_EQ(Totale(), 2);
    EXPECT_EQ(ModuloTrevon::GenVerNodi->Nodi->Item(2), terzo);
    EXPECT_EQ(f->lblNodoCorrente->text(), QStringLiteral("1"));
    EXPECT_EQ(NodoCorrente.get(), &Nodo(1));
    EXPECT_EQ(f->txtMis[1]->text(), QStringLiteral("2"));
    EXPECT_FALSE(f->Command6->isEnabled()) << "joint 1 is never removed";
}

TEST_F(GestioneTest, GuidanceButtonOpensTheNoteBesideTheProgram)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString registro = cartella.filePath(QStringLiteral("aperto.txt"));
    // The opener becomes sh -c with a script that writes its first argument into the file named by
    // $0, here the log. The path the editor opens therefore ends up in the log.
    ModuloTrevon::ImpostaApritore(QStringLiteral("/bin/sh"),
                                  {QStringLiteral("-c"), QStringLiteral("printf '%s' \"$1\" > \"$0\""), registro});
    f->Command7->click();
    // An empty program sets the opener back for the later tests.
    ModuloTrevon::ImpostaApritore({});
    QFile aperto(registro);
    ASSERT_TRUE(aperto.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(aperto.readAll()), DocumentiTrevon::PercorsoAppuntiSL());
    EXPECT_TRUE(Presi().empty());
}

// NuovoNodoSenzaRegistrare leaves a second joint. Closing asks nothing, emits chiuso once, and
// clears NodoCorrente, while the register keeps both joints.
TEST_F(GestioneTest, ClosingReleasesTheCurrentJointAndKeepsTheRegister)
{
    CatenaPuntone();
    NuovoNodoSenzaRegistrare();
    f->txtReaz->setText(QStringLiteral("5"));   // edits are lost without a prompt
    int chiusure = 0;
    QObject::connect(f.data(), &frmNodi::chiuso, [&chiusure] { ++chiusure; });
    f->Command9->click();
    // Runs the pending deleteLater, so the window is destroyed and the guarded pointer f becomes
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Presi().empty());
    EXPECT_EQ(chiusure, 1);
    EXPECT_EQ(NodoCorrente, nullptr);
    ASSERT_NE(ModuloTrevon::GenVerNodi, nullptr);
    EXPECT_EQ(Totale(), 2);
    EXPECT_TRUE(f.isNull()) << "the window is destroyed when closed";

    // AvviaGestioneNodi gives the next editor a register holding one untyped joint.
    ModuloTrevon::AvviaGestioneNodi();   // "Avvia" again: a new editor on a new register
    f = ModuloTrevon::EditorAperto();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Totale(), 1);
    EXPECT_EQ(Nodo(1).TipoNodo, "");
    EXPECT_EQ(f->lblNodoCorrente->text(), QStringLiteral("1"));
}

// "Esci" with typed edits of a registered joint asks, as the joint navigation does: Cancel
// keeps the window and the edit, Yes registers and verifies before closing, No lets it go.
TEST_F(GestioneTest, ClosingWithTypedEditsAsksToRegisterThem)
{
    // Joint 1 is registered, then txtMis[1] is typed to 4 without registering. For Yes and No an
    // extra No is queued for the save question that follows the first prompt.
    for (const Risposta r : {Risposta::Annulla, Risposta::Si, Risposta::No}) {
        SCOPED_TRACE(static_cast<int>(r));
        CatenaPuntone();
        f->Command8->click();
        ASSERT_EQ(f->ModifNodo, 0);
        Batti(f->txtMis[1], QStringLiteral("4"));   // tv 3 → 4 cm, not registered
        ASSERT_EQ(f->ModifNodo, 1);
        avvisi.Rispondi(r);
        if (r != Risposta::Annulla)
            avvisi.Rispondi(Risposta::No);   // the save prompt that follows
        f->Command9->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto presi = Presi();
        ASSERT_GE(presi.size(), 1u);
        EXPECT_TRUE(presi[0].testo.endsWith(QStringLiteral("Registrare Modifiche prima di chiudere?")));
        EXPECT_TRUE(presi[0].testo.contains(QStringLiteral("Nodo N.1  \"Catena Puntone a Dente Semplice\"")));
        EXPECT_EQ(presi[0].pulsanti, ModuloTrevon::Pulsanti::SiNoAnnulla);
        // On Cancel the stored notch depth stays 3. ModifNodo is cleared and a No is queued so
        // that NuovoCalcolo can reset without prompting, and Presi empties the recorded messages
        // for the next answer.
        if (r == Risposta::Annulla) {
            ASSERT_FALSE(f.isNull()) << "the editor stays open";
            EXPECT_EQ(f->txtMis[1]->text(), QStringLiteral("4"));
            EXPECT_EQ(Nodo(1).tv, 3.0f);
            f->ModifNodo = 0;
            avvisi.Rispondi(Risposta::No);
            NuovoCalcolo();
            Presi();
            continue;
        }
        EXPECT_TRUE(f.isNull());
        // Only Yes stores the typed 4. The editor is closed in both cases, so a new one is opened
        // for the next answer.
        EXPECT_EQ(Nodo(1).tv, r == Risposta::Si ? 4.0f : 3.0f);
        ModuloTrevon::AvviaGestioneNodi();
        f = ModuloTrevon::EditorAperto();
        ASSERT_NE(f, nullptr);
    }
}

// The keyboard: each command has its Alt letter, the letters differ, and the editor's keys
// (Ctrl+S, Ctrl+O, Ctrl+P, F1, Ctrl+PgUp/PgDn) click their command when it is enabled.
TEST_F(GestioneTest, CommandsHaveTheirAltLettersAndKeys)
{
    // Each caption needs exactly one '&'. The letter after it, lowercased, must not repeat across
    // all ten commands.
    QSet<QChar> lettere;
    for (QPushButton* b : {f->Command3, f->Command6, f->cmdApriCalcolo, f->cmdSalvaCalcolo, f->cmdDatiProgetto, f->Command1,
                           f->Command9, f->cmdStampaRelazione, f->cmdEsportaPdf, f->cmdRelazioneCompleta}) {
        const QString t = b->text();
        ASSERT_EQ(t.count(QLatin1Char('&')), 1) << t.toStdString();
        const QChar lettera = t.at(t.indexOf(QLatin1Char('&')) + 1).toLower();
        EXPECT_FALSE(lettere.contains(lettera)) << t.toStdString();
        lettere.insert(lettera);
    }
    struct Tasto {
        const char* azione;
        QKeySequence tasto;
    };
    // Each named action must carry its key.
    for (const Tasto& t : {Tasto{"actSalvaCalcolo", QKeySequence(Qt::CTRL | Qt::Key_S)},
                           Tasto{"actApriCalcolo", QKeySequence(Qt::CTRL | Qt::Key_O)},
                           Tasto{"actStampaRelazione", QKeySequence(Qt::CTRL | Qt::Key_P)},
                           Tasto{"actAppuntiSL", QKeySequence(Qt::Key_F1)},
                           Tasto{"actNodoPrecedente", QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
                           Tasto{"actNodoSeguente", QKeySequence(Qt::CTRL | Qt::Key_PageDown)}}) {
        auto* a = f->findChild<QAction*>(QLatin1String(t.azione));
        ASSERT_NE(a, nullptr) << t.azione;
        EXPECT_EQ(a->shortcut(), t.tasto) << t.azione;
    }

    // Ctrl+PgUp and Ctrl+PgDn step through the joints, whichever tab is shown.
    CatenaPuntone();
    f->Command8->click();
    f->Command3->click();
    // Drains the recorded messages so the step below can be checked for having shown none.
    Presi();
    ASSERT_EQ(f->lblNodoCorrente->text(), QStringLiteral("2"));
    // Tab 2 is shown to prove the step keys work away from the first tab.
    f->SSTab1->setCurrentIndex(2);
    f->findChild<QAction*>(QStringLiteral("actNodoPrecedente"))->trigger();
    EXPECT_TRUE(Presi().empty());
    EXPECT_EQ(f->lblNodoCorrente->text(), QStringLiteral("1"));
    f->findChild<QAction*>(QStringLiteral("actNodoSeguente"))->trigger();
    EXPECT_EQ(f->lblNodoCorrente->text(), QStringLiteral("2"));
    // A disabled command is not clicked by its key.
    f->Command5->setEnabled(false);
    f->findChild<QAction*>(QStringLiteral("actNodoSeguente"))->trigger();
    EXPECT_EQ(f->lblNodoCorrente->text(), QStringLiteral("2"));
}
