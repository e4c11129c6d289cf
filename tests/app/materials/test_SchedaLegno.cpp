/*
 * Tests the wood material sheet that is opened from the list window in four modes: new, view,
 * modify and delete. NuovaSchedaLegno, VisualizzaSchedaLegno, ModificaSchedaLegno and
 * EliminaSchedaLegno each take the list's recordset and the MDI area. The tests type into Text2
 * (the number) and Text1[0..12] (class, description, strengths, moduli, density), press Command1
 * or Command2, and check captions, locked boxes and the messages that AvvisiProva records. They
 * also check what reached the archive through suFile and contaSuFile, and what the list grid
 * shows. Answers to prompts are set up beforehand with Rispondi. A closed sheet is checked through
 * a QPointer after Elabora.
 */
#include "materials/FinestreMateriali.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

using ModuloTrevon::Icona;
using ModuloTrevon::Pulsanti;
using ModuloTrevon::Risposta;
using namespace ModuloSchedaLegno;

namespace {

// Exact prompt texts shown when an unsaved sheet is closed: one for a new sheet and one for
// changes in modify mode.
const QString PromptNuovo = QStringLiteral(
    "Attenzione!\nLa Scheda non è stata registrata. \nSalvare la Scheda Materiale prima di Uscire?");
const QString PromptModifica = QStringLiteral(
    "Attenzione!\nLe modifiche apportate alla Scheda non sono state registrate. \n"
    "Salvare la Scheda Materiale prima di Uscire?");
// Refusal texts for an empty number, a number that is not a positive whole number, and a value
// that does not read as a number.
const QString NumeroObbligatorio = QStringLiteral("Inserire Numero del Materiale. Campo Obbligatorio");
const QString NumeroPositivo = QStringLiteral("Il Campo Numero del Materiale deve essere un numero intero positivo.");
const QString FormatoNumerico = QStringLiteral("Inserire Valore con formato numerico corretto.");

// Fixture holding the list window opened for each test. Every sheet is created on its rsLista.
class Scheda : public FinestreMateriali {
protected:
    void SetUp() override
    {
        FinestreMateriali::SetUp();
        lista = apriLista();
    }

    // The sheet open in the area is closed by then.
    bool aperta(const QPointer<SchedaLegno>& s)
    {
        // Elabora runs before the check so that a close the sheet has already started has taken
        // effect when the QPointer is read.
        Elabora();
        return !s.isNull();
    }

    QString suFile(int numero, const char* campo)
    {
        const QVariantList v = EseguiSuFile(archivio, QStringLiteral("SELECT ") + QString::fromLatin1(campo) +
                                                          QStringLiteral(" FROM Legno WHERE Numero = ") +
                                                          QString::number(numero));
        return v.isEmpty() ? QStringLiteral("<none>") : v.first().toString();
    }

    // Fills in a sheet that passes the checks: the number, class T1, the description, all six
    // strengths Text1[2..7] and density Text1[12]. The moduli 8 to 11 are left empty, which the
    // checks allow.
    void riempi(SchedaLegno* s, int numero, const QString& descrizione)
    {
        s->Text2->setText(QString::number(numero));
        s->Text1[0]->setText(QStringLiteral("T1"));
        s->Text1[1]->setText(descrizione);
        for (int i = 2; i <= 7; ++i)   // the strengths, which a material must have
            s->Text1[static_cast<std::size_t>(i)]->setText(QStringLiteral("12,5"));
        s->Text1[12]->setText(QStringLiteral("380"));
    }

    QMdiArea* areaLista() { return area(); }

    FrmListaLegno* lista = nullptr;
};

bool bloccato(const QLineEdit* box)
{
    // A box counts as locked only when it is both read-only and painted with the grey base colour.
    return box->isReadOnly() && box->palette().color(QPalette::Base) == QColor(0xE0, 0xE0, 0xE0);
}

}  // namespace

TEST_F(Scheda, TheFourModesSetCaptionsButtonsAndFields)
{
    // Record 6, class C24, is current in the list, so each mode below opens on it.
    selezionaNumero(lista, 6);   // C24
    struct Modo {
        const char* nome;
        SchedaLegno* (*apri)(const std::shared_ptr<RecordsetMateriali>&, QMdiArea*);
        const char* titolo;
        const char* comando1;   // empty: hidden
        const char* comando2;
        bool bloccata;
    };
    const Modo modi[] = {
        {"view", VisualizzaSchedaLegno, "Visualizza Scheda Materiale (LEGNO): C24", "", "Esci", true},
        {"modify", ModificaSchedaLegno, "Modifica Scheda Materiale (LEGNO): C24", "Registra Modifica", "Esci", false},
        {"delete", EliminaSchedaLegno, "Elimina Scheda Materiale (LEGNO): C24", "Conferma Elimina", "Annulla", true},
    };
    for (const Modo& m : modi) {
        QPointer<SchedaLegno> s = m.apri(lista->rsLista, area());
        ASSERT_TRUE(s) << m.nome;
        Elabora();
        EXPECT_EQ(s->windowTitle(), QString::fromUtf8(m.titolo)) << m.nome;
        // Command1 is hidden in view mode. The Modo table marks that case with an empty text.
        EXPECT_EQ(s->Command1->isVisible(), *m.comando1 != 0) << m.nome;
        if (*m.comando1) {
            EXPECT_EQ(s->Command1->text(), QString::fromUtf8(m.comando1)) << m.nome;
        }
        EXPECT_EQ(s->Command2->text(), QString::fromUtf8(m.comando2)) << m.nome;
        EXPECT_EQ(bloccato(s->Text2), m.bloccata) << m.nome;
        for (QLineEdit* box : s->Text1)
            EXPECT_EQ(bloccato(box), m.bloccata) << m.nome << " " << box->objectName().toStdString();
        // Loading the record's values does not count as an edit.
        EXPECT_EQ(s->modif, 0) << m.nome;
        EXPECT_EQ(s->Text2->text(), QStringLiteral("6"));
        EXPECT_EQ(s->Text1[1]->text(), QStringLiteral("Legno Massiccio di Conifera C24"));
        // Stored decimals are shown with a comma, for example Ft90k as "0,4".
        EXPECT_EQ(s->Text1[4]->text(), QStringLiteral("0,4"));     // Ft90k
        EXPECT_EQ(s->Text1[8]->text(), QStringLiteral("11000"));   // E0mean
        EXPECT_EQ(s->Text1[12]->text(), QStringLiteral("350"));    // rok
        // The sheet was not edited, so Chiudi closes it without a prompt.
        s->Chiudi();
        EXPECT_FALSE(aperta(s)) << m.nome;
    }

    QPointer<SchedaLegno> nuova = NuovaSchedaLegno(lista->rsLista, area());
    Elabora();
    EXPECT_EQ(nuova->windowTitle(), QStringLiteral("Nuovo Materiale (LEGNO): Scheda N. 1"));
    EXPECT_EQ(nuova->Command1->text(), QStringLiteral("Registra"));
    EXPECT_TRUE(nuova->Command1->isVisible());
    EXPECT_EQ(nuova->Command2->text(), QStringLiteral("Esci"));
    EXPECT_FALSE(bloccato(nuova->Text2));
    EXPECT_EQ(nuova->Text1[1]->text(), QString());
    EXPECT_EQ(nuova->Frame1->title(), QStringLiteral("PROFILO CARATTERISTICO"));
    EXPECT_EQ(nuova->lblNumero->text(), QStringLiteral("Materiale  Numero : "));
    // For each i below NumCampi the boxes are named "Text1(i)", for example "Text1(0)" and
    // "Text1(12)".
    for (int i = 0; i < SchedaLegno::NumCampi; ++i)
        EXPECT_NE(nuova->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i)), nullptr) << i;
    // The sheet is placed in a QMdiSubWindow that belongs to the fixture's area.
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(nuova->parentWidget())->mdiArea(), area());
}

// Every value exactly as stored: a zero is 0, a value with many digits keeps them all (it
// used to pass through a 32-bit float: 12345,678 showed as 12345,68 and was saved so).
TEST_F(Scheda, ValuesShowExactlyAsStored)
{
    // The file gets a zero, a value with many digits, a NULL modulus and a class made only of
    // blanks.
    EseguiSuFile(archivio, QStringLiteral("UPDATE Legno SET Fvk = 0, Fmk = 12345.678, Gmean = NULL, Classe = '  ' "
                                          "WHERE Numero = 6"));
    // Runs after the direct file update, before the sheet opens, so that the list shows the
    // updated row.
    lista->Toolbar1_ButtonClick(7);
    selezionaNumero(lista, 6);
    SchedaLegno* s = VisualizzaSchedaLegno(lista->rsLista, area());
    EXPECT_EQ(s->Text1[7]->text(), QStringLiteral("0"));           // Fvk = 0
    EXPECT_EQ(s->Text1[2]->text(), QStringLiteral("12345,678"));   // Fmk
    EXPECT_EQ(s->Text1[11]->text(), QString());   // Gmean null: a modulus may have no value
    EXPECT_EQ(s->Text1[0]->text(), QString());    // blank Classe
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Visualizza Scheda Materiale (LEGNO): "));
}

TEST_F(Scheda, NumberProposalIsOneAfterTheLastListedRecord)
{
    SchedaLegno* s = NuovaSchedaLegno(lista->rsLista, area());
    // The proposal is the last listed number plus one: 24 + 1 = 25. Making it moves the list to
    // its last record, which is grid row 23 counting from zero.
    EXPECT_EQ(s->Text2->text(), QStringLiteral("25"));
    EXPECT_EQ(numeroCorrente(lista->rsLista), 24);   // the list moved to its last record
    EXPECT_EQ(lista->DataGrid1->currentIndex().row(), 23);

    lista->Text3->setText(QStringLiteral("Legno Massiccio di Latifoglia"));
    s = NuovaSchedaLegno(lista->rsLista, area());
    EXPECT_EQ(s->Text2->text(), QStringLiteral("19"));

    // A filter that matches nothing leaves no last record, so no number is proposed and the check
    // then refuses the empty number with a single message.
    lista->Text3->setText(QStringLiteral("zzz"));
    s = NuovaSchedaLegno(lista->rsLista, area());
    EXPECT_EQ(s->Text2->text(), QString());
    AvvisiProva avvisi;
    bool procedi = true;
    s->controlladati(procedi);
    EXPECT_FALSE(procedi);
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    EXPECT_EQ(avvisi.ricevuti[0].avviso.testo, NumeroObbligatorio);
}

TEST_F(Scheda, NewSheetsAreNumberedByTheOpenSheets)
{
    QPointer<SchedaLegno> a = NuovaSchedaLegno(lista->rsLista, area());
    QPointer<SchedaLegno> b = NuovaSchedaLegno(lista->rsLista, area());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Nuovo Materiale (LEGNO): Scheda N. 1"));
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Nuovo Materiale (LEGNO): Scheda N. 2"));
    // NumSchede counts the open sheets, and frmScheda is the one opened most recently.
    EXPECT_EQ(NumSchede, 2);
    EXPECT_EQ(frmScheda, b);
    a->Chiudi();
    EXPECT_FALSE(aperta(a));
    EXPECT_EQ(NumSchede, 1);
    QPointer<SchedaLegno> c = NuovaSchedaLegno(lista->rsLista, area());
    // The title number is the open count plus one. With a closed, NumSchede is 1, so c also gets
    // "N. 2", the same as b.
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Nuovo Materiale (LEGNO): Scheda N. 2"));
    b->Chiudi();
    c->Chiudi();
    Elabora();
    EXPECT_EQ(NumSchede, 0);
}

TEST_F(Scheda, ChecksRefuseInTheirOrderWithTheirMessages)
{
    struct Caso {
        const char* nome;
        const char* numero;
        int campo;           // Text1 box given the text below; -1 none
        const char* valore;
        QString messaggio;   // empty: passes
        int focus;           // Text1 box that gets the focus; -1 none
    };
    // The checks run in this order: the number first, then the format of each box, then the
    // missing strengths, then the ranges. For example, an empty number with a bad box 5 reports
    // only the number. Strengths must be above 0 and at most 200 (200 passes, 0 fails), moduli
    // from 0 to 50000, and density from 0 to 1500.
    const Caso casi[] = {
        {"number empty", "  ", -1, "", NumeroObbligatorio, -1},
        {"number zero", "0", -1, "", NumeroPositivo, -1},
        {"number negative", "-3", -1, "", NumeroPositivo, -1},
        {"number letters", "abc", -1, "", NumeroPositivo, -1},
        {"number not whole", "12,5", -1, "", NumeroPositivo, -1},
        {"number first", "", 5, "xx", NumeroObbligatorio, -1},
        {"letters in a value", "40", 5, "1x", FormatoNumerico, 5},
        {"letters in the last value", "40", 12, "abc", FormatoNumerico, 12},
        {"two separators", "40", 2, "1,2,3", FormatoNumerico, 2},
        {"strengths given, moduli and density empty", "40", -1, "", QString(), -1},
        {"a strength empty", "40", 4, "",
         QStringLiteral("Inserire il valore di Trazione Ortogonale alle fibre (Ft90k): è necessario alle verifiche."), 4},
        {"point decimal", "40", 3, "2.5", QString(), -1},
        // 1e30 N/mm² passed, and a strength of 0 left the verifications nothing to divide by.
        {"a strength of zero", "40", 3, "0",
         QStringLiteral("Trazione Parallela alle fibre (Ft0k) = 0 è fuori dall'intervallo ammesso: maggiore di 0 e al più "
                        "200 N/mm²."),
         3},
        {"a strength past its range", "40", 5, "1000000",
         QStringLiteral("Compressione Parallela alle fibre (Fc0k) = 1000000 è fuori dall'intervallo ammesso: maggiore di 0 "
                        "e al più 200 N/mm²."),
         5},
        {"a modulus past its range", "40", 8, "60000",
         QStringLiteral("Modulo Elastico Parallelo Medio (E0mean) = 60000 è fuori dall'intervallo ammesso: da 0 a 50000 "
                        "N/mm²."),
         8},
        {"a density past its range", "40", 12, "2000",
         QStringLiteral("Massa Volumica Caratteristica (rok) = 2000 è fuori dall'intervallo ammesso: da 0 a 1500 Kg/m³."), 12},
        {"a strength at its bound", "40", 2, "200", QString(), -1},
        {"class and description may stay empty", "40", 0, "", QString(), -1},
    };
    for (const Caso& c : casi) {
        QPointer<SchedaLegno> s = NuovaSchedaLegno(lista->rsLista, area());
        Elabora();
        // All six strengths get a valid "1" so that only the case's own box can fail.
        for (int i = 2; i <= 7; ++i)   // the strengths, which a material must have
            s->Text1[static_cast<std::size_t>(i)]->setText(QStringLiteral("1"));
        s->Text2->setText(QString::fromUtf8(c.numero));
        if (c.campo >= 0)
            s->Text1[static_cast<std::size_t>(c.campo)]->setText(QString::fromUtf8(c.valore));
        AvvisiProva avvisi;
        bool procedi = true;
        s->controlladati(procedi);
        EXPECT_EQ(procedi, c.messaggio.isEmpty()) << c.nome;
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(avvisi.ricevuti.empty()) << c.nome;
            // When the checks pass, boxes from 8 onward that were left empty stay empty, so the
            // check fills in no defaults.
            for (int i = 8; i < SchedaLegno::NumCampi; ++i)
                if (i != c.campo) {
                    EXPECT_EQ(s->Text1[static_cast<std::size_t>(i)]->text(), QString()) << c.nome << ": left without a value";
                }
        } else {
            ASSERT_EQ(avvisi.ricevuti.size(), 1u) << c.nome;
            const auto& r = avvisi.ricevuti.front();
            EXPECT_EQ(r.avviso.testo, c.messaggio) << c.nome;
            EXPECT_EQ(r.avviso.pulsanti, Pulsanti::OK);
            EXPECT_EQ(r.avviso.icona, Icona::Nessuna);
            EXPECT_EQ(r.avviso.titolo, QStringLiteral("Trevon-SL"));
            // One beep comes before each refusal message.
            EXPECT_EQ(r.beepPrima, 1) << c.nome;
        }
        if (c.focus >= 0) {
            QLineEdit* box = s->Text1[static_cast<std::size_t>(c.focus)];
            EXPECT_TRUE(box->hasFocus()) << c.nome;
            // The offending box gets the focus with its whole text selected, ready to be retyped.
            EXPECT_EQ(box->selectedText(), box->text()) << c.nome;
        }
        // The edit flag is cleared so that Chiudi closes without the unsaved-changes prompt.
        s->modif = 0;
        s->Chiudi();
        EXPECT_FALSE(aperta(s)) << c.nome;
    }
    EXPECT_EQ(contaSuFile(), 24);
}

TEST_F(Scheda, AddModifyAndDeleteReachTheArchiveAndTheGrid)
{
    // Add: typed values, a typed point becomes a comma.
    QPointer<SchedaLegno> s = NuovaSchedaLegno(lista->rsLista, area());
    Elabora();
    EXPECT_EQ(s->Text2->text(), QStringLiteral("25"));
    s->Text1[0]->setText(QStringLiteral(" GL20h "));
    s->Text1[1]->setText(QStringLiteral("GL Lamellare di prova"));
    s->Text1[2]->setFocus();
    // A point typed on the keyboard becomes a comma, while a point set with setText below is kept
    // and still read as a decimal. On the file both appear as reals, such as 20.5.
    Scrivi(s->Text1[2], QStringLiteral("20.5"));
    EXPECT_EQ(s->Text1[2]->text(), QStringLiteral("20,5"));
    const char* resistenze[] = {"16", "0.4", "24", "2.7", "3.5"};   // Ft0k .. Fvk
    for (int i = 3; i <= 7; ++i)
        s->Text1[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(resistenze[i - 3]));
    s->Text1[12]->setText(QStringLiteral("370"));
    EXPECT_EQ(s->modif, 1);
    s->Command1->click();
    EXPECT_FALSE(aperta(s));
    EXPECT_EQ(contaSuFile(), 25);
    // The class is stored with the spaces around it removed.
    EXPECT_EQ(suFile(25, "Classe"), QStringLiteral("GL20h"));
    EXPECT_EQ(suFile(25, "Fmk"), QStringLiteral("20.5"));
    EXPECT_EQ(suFile(25, "Fvk"), QStringLiteral("3.5"));
    EXPECT_EQ(suFile(25, "rok"), QStringLiteral("370"));
    EXPECT_TRUE(righeGriglia(lista).contains(25));
    // Typing in the list's filter box narrows the grid at once: "GL" leaves only the new 25.
    lista->Text3->setText(QStringLiteral("GL"));
    EXPECT_EQ(righeGriglia(lista), QList<int>{25});

    // Modify the new material.
    s = ModificaSchedaLegno(lista->rsLista, area());
    Elabora();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Text1[2]->text(), QStringLiteral("20,5"));
    s->Text1[1]->setText(QStringLiteral("GL Lamellare cambiato"));
    s->Text1[7]->setText(QStringLiteral("3,5"));
    s->Command1->click();
    EXPECT_FALSE(aperta(s));
    EXPECT_EQ(suFile(25, "Descrizione"), QStringLiteral("GL Lamellare cambiato"));
    EXPECT_EQ(suFile(25, "Fvk"), QStringLiteral("3.5"));
    EXPECT_EQ(righeGriglia(lista), QList<int>{25});
    EXPECT_EQ(lista->rsLista->Campo(QStringLiteral("Descrizione")).toString(), QStringLiteral("GL Lamellare cambiato"));

    // Delete it.
    s = EliminaSchedaLegno(lista->rsLista, area());
    Elabora();
    s->Command1->click();
    EXPECT_FALSE(aperta(s));
    EXPECT_EQ(contaSuFile(), 24);
    EXPECT_EQ(suFile(25, "Numero"), QStringLiteral("<none>"));
    EXPECT_TRUE(righeGriglia(lista).isEmpty());
    // After the delete the grid is empty, but the filter text is kept.
    EXPECT_EQ(lista->Text3->text(), QStringLiteral("GL"));
}

TEST_F(Scheda, DuplicateNumberIsRefusedAndNothingIsLost)
{
    QPointer<SchedaLegno> s = NuovaSchedaLegno(lista->rsLista, area());
    Elabora();
    riempi(s, 6, QStringLiteral("Doppione"));
    AvvisiProva avvisi;
    // Number 6 is already in use. The sheet stays open with everything typed, modif stays 1, and
    // the message starts with the fixed prefix followed by a reason.
    s->Command1->click();
    EXPECT_TRUE(aperta(s));
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    const ModuloTrevon::Avviso& a = avvisi.ricevuti.front().avviso;
    EXPECT_TRUE(a.testo.startsWith(QStringLiteral("Impossibile Registrare Materiale.\n\n"))) << a.testo.toStdString();
    EXPECT_GT(a.testo.size(), QStringLiteral("Impossibile Registrare Materiale.\n\n").size());
    EXPECT_EQ(a.pulsanti, Pulsanti::OK);
    EXPECT_EQ(a.icona, Icona::Nessuna);
    EXPECT_EQ(s->Text1[1]->text(), QStringLiteral("Doppione"));
    EXPECT_EQ(s->Text2->text(), QStringLiteral("6"));
    EXPECT_EQ(s->modif, 1);
    EXPECT_EQ(contaSuFile(), 24);
    EXPECT_EQ(suFile(6, "Descrizione"), QStringLiteral("Legno Massiccio di Conifera C24"));

    // The same sheet registers once the number is free.
    s->Text2->setText(QStringLiteral("40"));
    s->Command1->click();
    EXPECT_FALSE(aperta(s));
    EXPECT_EQ(suFile(40, "Descrizione"), QStringLiteral("Doppione"));
}

TEST_F(Scheda, ModifyToATakenNumberIsRefusedWithTheCriticalMessage)
{
    selezionaNumero(lista, 6);
    QPointer<SchedaLegno> s = ModificaSchedaLegno(lista->rsLista, area());
    Elabora();
    // Renumbering 6 to 7, which is taken, is refused with a critical icon. Both records stay as
    // they were, and the typed 7 stays in the box.
    s->Text2->setText(QStringLiteral("7"));
    AvvisiProva avvisi;
    s->Command1->click();
    EXPECT_TRUE(aperta(s));
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    const ModuloTrevon::Avviso& a = avvisi.ricevuti.front().avviso;
    EXPECT_TRUE(a.testo.startsWith(QStringLiteral("Impossibile effettuare Registrazione Modifica Materiale.\n\n")));
    EXPECT_EQ(a.icona, Icona::Critica);
    EXPECT_EQ(suFile(6, "Classe"), QStringLiteral("C24"));
    EXPECT_EQ(suFile(7, "Classe"), QStringLiteral("C27"));
    EXPECT_EQ(s->Text2->text(), QStringLiteral("7"));
}

TEST_F(Scheda, ClosingPromptTable)
{
    struct Caso {
        const char* nome;
        bool modifica;        // modify mode, else new
        bool valida;          // the typed sheet passes the checks
        Risposta risposta;
        bool restaAperta;
        bool registrato;
        int avvisi;           // boxes: the prompt and any refusal
    };
    // Cancel keeps the sheet open without saving. No closes it without saving. Yes saves and
    // closes, unless the check fails: then the sheet stays open, a second message explains the
    // refusal, and nothing is written.
    const Caso casi[] = {
        {"new, cancel", false, true, Risposta::Annulla, true, false, 1},
        {"new, no", false, true, Risposta::No, false, false, 1},
        {"new, yes", false, true, Risposta::Si, false, true, 1},
        {"new, yes, refused", false, false, Risposta::Si, true, false, 2},
        {"modify, cancel", true, true, Risposta::Annulla, true, false, 1},
        {"modify, no", true, true, Risposta::No, false, false, 1},
        {"modify, yes", true, true, Risposta::Si, false, true, 1},
        // The sheet keeps the typed changes when the check fails after Yes.
        {"modify, yes, refused", true, false, Risposta::Si, true, false, 2},
    };
    for (const Caso& c : casi) {
        selezionaNumero(lista, 6);
        QPointer<SchedaLegno> s = c.modifica ? ModificaSchedaLegno(lista->rsLista, area())
                                             : NuovaSchedaLegno(lista->rsLista, area());
        Elabora();
        // New sheets use 50, a free number, so that the row can be removed after each case.
        const int numero = c.modifica ? 6 : 50;
        if (!c.modifica)
            s->Text2->setText(QStringLiteral("50"));
        s->Text1[1]->setText(QStringLiteral("Scritta"));
        for (int i = 2; i <= 7; ++i)
            s->Text1[static_cast<std::size_t>(i)]->setText(QStringLiteral("9"));
        // "9x" in box 3 makes the sheet fail the format check.
        s->Text1[3]->setText(c.valida ? QStringLiteral("9") : QStringLiteral("9x"));
        AvvisiProva avvisi;
        avvisi.Rispondi(c.risposta);
        s->Command2->click();
        EXPECT_EQ(aperta(s), c.restaAperta) << c.nome;
        ASSERT_EQ(static_cast<int>(avvisi.ricevuti.size()), c.avvisi) << c.nome;
        const ModuloTrevon::Avviso& p = avvisi.ricevuti.front().avviso;
        EXPECT_EQ(p.testo, c.modifica ? PromptModifica : PromptNuovo) << c.nome;
        EXPECT_EQ(p.pulsanti, Pulsanti::SiNoAnnulla);
        EXPECT_EQ(p.icona, Icona::Informazione);
        EXPECT_EQ(p.titolo, QStringLiteral("Trevon-SL"));
        if (c.avvisi == 2) {
            EXPECT_EQ(avvisi.ricevuti[1].avviso.testo, FormatoNumerico) << c.nome;
        }
        EXPECT_EQ(suFile(numero, "Descrizione") == QStringLiteral("Scritta"), c.registrato) << c.nome;
        if (s) {
            EXPECT_EQ(s->Text1[1]->text(), QStringLiteral("Scritta")) << c.nome;
            s->modif = 0;
            s->Chiudi();
            EXPECT_FALSE(aperta(s));
        }
        // The file is restored after each case, and the list is then refreshed through button 7,
        // so each case starts from the same archive.
        if (c.registrato && !c.modifica)
            EseguiSuFile(archivio, QStringLiteral("DELETE FROM Legno WHERE Numero = 50"));
        if (c.registrato && c.modifica)
            EseguiSuFile(archivio, QStringLiteral("UPDATE Legno SET Descrizione = 'Legno Massiccio di Conifera C24', Ft0k = 14 WHERE Numero = 6"));
        lista->Toolbar1_ButtonClick(7);
    }
}

TEST_F(Scheda, NoPromptWithoutEditsOrInViewAndDeleteModes)
{
    QPointer<SchedaLegno> s = NuovaSchedaLegno(lista->rsLista, area());
    Elabora();
    // A number typed alone leaves modif at 0, so the sheet closes without a prompt.
    s->Text2->setText(QStringLiteral("77"));   // the number alone does not count as an edit
    EXPECT_EQ(s->modif, 0);
    s->Chiudi();
    EXPECT_FALSE(aperta(s));

    for (auto apri : {VisualizzaSchedaLegno, EliminaSchedaLegno}) {
        s = apri(lista->rsLista, area());
        Elabora();
        // Even with modif forced to 1, view and delete modes close without a prompt.
        s->modif = 1;
        s->Command2->click();
        EXPECT_FALSE(aperta(s));
    }
    EXPECT_EQ(contaSuFile(), 24);
}

TEST_F(Scheda, SheetIsPinnedToItsRecordWhenTheListMoves)
{
    selezionaNumero(lista, 6);
    QPointer<SchedaLegno> modifica = ModificaSchedaLegno(lista->rsLista, area());
    // Each sheet stays tied to the record that was current when it opened: 6 for modify and 3 for
    // delete.
    selezionaNumero(lista, 3);
    QPointer<SchedaLegno> elimina = EliminaSchedaLegno(lista->rsLista, area());
    Elabora();
    // The list moves on and even filters the records out.
    selezionaNumero(lista, 7);
    lista->Text3->setText(QStringLiteral("Legno Lamellare"));
    lista->Attivata();

    modifica->Text1[1]->setText(QStringLiteral("Abete cambiato"));
    modifica->Command1->click();
    EXPECT_FALSE(aperta(modifica));
    EXPECT_EQ(suFile(6, "Descrizione"), QStringLiteral("Abete cambiato"));
    EXPECT_EQ(suFile(7, "Descrizione"), QStringLiteral("Legno Massiccio di Conifera C27"));
    EXPECT_EQ(suFile(19, "Descrizione"), QStringLiteral("Legno Lamellare incollato omogeneo GL24h"));

    elimina->Command1->click();
    EXPECT_FALSE(aperta(elimina));
    EXPECT_EQ(suFile(3, "Numero"), QStringLiteral("<none>"));
    EXPECT_EQ(contaSuFile(), 23);
    EXPECT_EQ(righeGriglia(lista), (QList<int>{19, 20, 21, 22, 23, 24}));
}

TEST_F(Scheda, PinnedRecordGoneIsReportedAndTheSheetStays)
{
    selezionaNumero(lista, 6);
    QPointer<SchedaLegno> modifica = ModificaSchedaLegno(lista->rsLista, area());
    QPointer<SchedaLegno> elimina = EliminaSchedaLegno(lista->rsLista, area());
    Elabora();
    // The pinned record is removed from the file. Both sheets stay open, each message names the
    // missing number with a critical icon, and the typed text is kept.
    EseguiSuFile(archivio, QStringLiteral("DELETE FROM Legno WHERE Numero = 6"));

    AvvisiProva avvisi;
    modifica->Text1[1]->setText(QStringLiteral("Non si perde"));
    modifica->Command1->click();
    EXPECT_TRUE(aperta(modifica));
    elimina->Command1->click();
    EXPECT_TRUE(aperta(elimina));
    ASSERT_EQ(avvisi.ricevuti.size(), 2u);
    EXPECT_EQ(avvisi.ricevuti[0].avviso.testo,
              QStringLiteral("Impossibile effettuare Registrazione Modifica Materiale.\n\n"
                             "Il materiale N. 6 non è più presente nell'archivio."));
    EXPECT_EQ(avvisi.ricevuti[0].avviso.icona, Icona::Critica);
    EXPECT_EQ(avvisi.ricevuti[1].avviso.testo,
              QStringLiteral("Impossibile Eliminare Materiale.\n\nErrore nell'Eliminazione della scheda dal "
                             "Database.\n\nIl materiale N. 6 non è più presente nell'archivio."));
    EXPECT_EQ(avvisi.ricevuti[1].avviso.icona, Icona::Critica);
    EXPECT_EQ(modifica->Text1[1]->text(), QStringLiteral("Non si perde"));
    EXPECT_EQ(contaSuFile(), 23);
}

TEST_F(Scheda, ClosingTheSheetReactivatesAndReloadsTheList)
{
    QPointer<SchedaLegno> s = NuovaSchedaLegno(lista->rsLista, area());
    Elabora();
    EXPECT_EQ(area()->activeSubWindow()->widget(), s.data());
    // The row is deleted directly on the file while the sheet is open. After the close the list is
    // active again and has read the archive anew, so 2 is gone from its grid.
    EseguiSuFile(archivio, QStringLiteral("DELETE FROM Legno WHERE Numero = 2"));
    s->Chiudi();
    Elabora();
    EXPECT_EQ(area()->activeSubWindow(), lista->Cornice());
    EXPECT_FALSE(righeGriglia(lista).contains(2));
}

TEST_F(Scheda, KeysMoveThroughTheBoxesAndFilterSeparators)
{
    QPointer<SchedaLegno> s = NuovaSchedaLegno(lista->rsLista, area());
    Elabora();
    s->Text2->clear();
    s->Text2->setFocus();
    // The number box drops separators: "1.2,3" becomes "123". Typing there does not set modif.
    Scrivi(s->Text2, QStringLiteral("1.2,3"));
    EXPECT_EQ(s->Text2->text(), QStringLiteral("123"));
    EXPECT_EQ(s->modif, 0);
    s->Text1[0]->setText(QStringLiteral("C."));   // no conversion in the class box
    // Return moves from the number box to the class box with its text selected, so typing "."
    // replaces "C.". The class box does not turn points into commas.
    Premi(s->Text2, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(s->Text1[0]->hasFocus());
    EXPECT_EQ(s->Text1[0]->selectedText(), QStringLiteral("C."));
    Scrivi(s->Text1[0], QStringLiteral("."));
    EXPECT_EQ(s->Text1[0]->text(), QStringLiteral("."));
    // Return moves from each of boxes 0 to 11 to the next box.
    for (int i = 0; i < SchedaLegno::NumCampi - 1; ++i) {
        Premi(s->Text1[static_cast<std::size_t>(i)], Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_TRUE(s->Text1[static_cast<std::size_t>(i + 1)]->hasFocus()) << i;
    }
    // In the last box, Enter moves to Command1 in new mode. In view mode Command1 is hidden, so
    // Return goes to Command2 instead.
    Premi(s->Text1[12], Qt::Key_Enter, QStringLiteral("\r"));
    EXPECT_TRUE(s->Command1->hasFocus());
    s->modif = 0;
    s->Chiudi();
    Elabora();

    selezionaNumero(lista, 6);
    s = VisualizzaSchedaLegno(lista->rsLista, area());
    Elabora();
    s->Text1[12]->setFocus();
    Scrivi(s->Text1[12], QStringLiteral("."));
    // A locked box ignores typing.
    EXPECT_EQ(s->Text1[12]->text(), QStringLiteral("350"));   // locked
    Premi(s->Text1[12], Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(s->Command2->hasFocus());
}

// A stored value that cannot be read is named when the sheet opens and is never replaced
// without a word; the values nobody touched are written back exactly as they were.
TEST_F(Scheda, UnreadableValuesAreNamedAndUntouchedValuesKeptExactly)
{
    // Fc0k holds text that is not a number and Fvk is NULL. Both are named in the single message
    // shown when the sheet opens, and "abc" is shown as it is.
    EseguiSuFile(archivio, QStringLiteral("UPDATE Legno SET Fmk = 23.4567891, Fc0k = 'abc', Fvk = NULL WHERE Numero = 6"));
    lista->Toolbar1_ButtonClick(7);
    selezionaNumero(lista, 6);
    AvvisiProva avvisi;
    QPointer<SchedaLegno> s = ModificaSchedaLegno(lista->rsLista, area());
    Elabora();
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    const QString testo = avvisi.ricevuti[0].avviso.testo;
    EXPECT_TRUE(testo.contains(QStringLiteral("Compressione Parallela alle fibre (Fc0k): \"abc\""))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Taglio (Fvk): nessun valore"))) << testo.toStdString();
    avvisi.ricevuti.clear();
    EXPECT_EQ(s->Text1[5]->text(), QStringLiteral("abc"));

    // Saving as it is is refused; nothing is written.
    s->Text1[1]->setText(QStringLiteral("Descrizione nuova"));
    // Saving with "abc" still in box 5 is refused with one message, and the file keeps "abc".
    s->Command1->click();
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    avvisi.ricevuti.clear();
    EXPECT_TRUE(aperta(s));
    EXPECT_EQ(suFile(6, "Fc0k"), QStringLiteral("abc"));

    // Once corrected, the untouched Fmk is written back exactly.
    s->Text1[5]->setText(QStringLiteral("21"));
    s->Text1[7]->setText(QStringLiteral("4"));
    // Fmk was never edited, so it is written back with all its digits and not as it is shown.
    s->Command1->click();
    EXPECT_TRUE(avvisi.ricevuti.empty());
    EXPECT_FALSE(aperta(s));
    EXPECT_EQ(suFile(6, "Fmk"), QStringLiteral("23.4567891"));
    EXPECT_EQ(suFile(6, "Fc0k"), QStringLiteral("21"));
    EXPECT_EQ(suFile(6, "Descrizione"), QStringLiteral("Descrizione nuova"));
}

// The sheet shows and edits the timber type; the template states it for every class.
TEST_F(Scheda, TheTimberTypeIsShownAndEdited)
{
    EXPECT_EQ(EseguiSuFile(archivio, QStringLiteral("SELECT COUNT(*) FROM Legno WHERE Tipologia IS NULL")).value(0).toInt(), 0);
    selezionaNumero(lista, 6);
    QPointer<SchedaLegno> s = ModificaSchedaLegno(lista->rsLista, area());
    Elabora();
    EXPECT_EQ(s->cmbTipologia->currentText(), QStringLiteral("Legno massiccio"));
    // Index 2 is shown as "Legno Lamellare incollato" and stored as 2. Changing the selection sets
    // modif.
    s->cmbTipologia->setCurrentIndex(2);
    EXPECT_EQ(s->modif, 1);
    s->Command1->click();
    EXPECT_FALSE(aperta(s));
    EXPECT_EQ(suFile(6, "Tipologia"), QStringLiteral("2"));

    selezionaNumero(lista, 6);
    s = VisualizzaSchedaLegno(lista->rsLista, area());
    Elabora();
    EXPECT_EQ(s->cmbTipologia->currentText(), QStringLiteral("Legno Lamellare incollato"));
    // In view mode the combo box is disabled.
    EXPECT_FALSE(s->cmbTipologia->isEnabled());
    s->Chiudi();
}

// Two sheets on material 6: B saves a new description, then A saves Fmk. A's save used to put
// A's old description back without a word; now nothing is overwritten and A may reload.
TEST_F(Scheda, AMaterialChangedMeanwhileIsNotOverwritten)
{
    selezionaNumero(lista, 6);
    // Two modify sheets on the same record 6. B saves first.
    QPointer<SchedaLegno> a = ModificaSchedaLegno(lista->rsLista, area());
    selezionaNumero(lista, 6);
    QPointer<SchedaLegno> b = ModificaSchedaLegno(lista->rsLista, area());
    Elabora();
    ASSERT_TRUE(a && b && a != b);
    b->Text1[1]->setText(QStringLiteral("Descrizione di B"));
    b->Command1->click();
    ASSERT_FALSE(aperta(b));
    ASSERT_EQ(suFile(6, "Descrizione"), QStringLiteral("Descrizione di B"));

    AvvisiProva avvisi;
    a->Text1[2]->setText(QStringLiteral("99"));
    avvisi.Rispondi(Risposta::No);
    // A's save finds that the record has changed since A read it and asks a Yes/No question.
    // Answering No keeps A open and writes nothing, so B's description stays.
    a->Command1->click();
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    EXPECT_TRUE(avvisi.ricevuti[0].avviso.testo.startsWith(QStringLiteral("Il Materiale N. 6 è stato modificato")))
        << avvisi.ricevuti[0].avviso.testo.toStdString();
    EXPECT_EQ(avvisi.ricevuti[0].avviso.pulsanti, Pulsanti::SiNo);
    avvisi.ricevuti.clear();
    EXPECT_TRUE(aperta(a));
    EXPECT_EQ(suFile(6, "Descrizione"), QStringLiteral("Descrizione di B"));
    EXPECT_NE(suFile(6, "Fmk"), QStringLiteral("99"));

    // Another program changes it too; A reloads, then its own change goes through.
    EseguiSuFile(archivio, QStringLiteral("UPDATE Legno SET Classe = 'Z' WHERE Numero = 6"));
    // Answering Yes reloads A from the file: B's description and the class Z written by another
    // program. The reload also replaces A's typed Fmk, so A types 99 again before the save goes
    // through.
    avvisi.Rispondi(Risposta::Si);
    a->Command1->click();
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    avvisi.ricevuti.clear();
    EXPECT_EQ(a->Text1[1]->text(), QStringLiteral("Descrizione di B"));
    EXPECT_EQ(a->Text1[0]->text(), QStringLiteral("Z"));
    a->Text1[2]->setText(QStringLiteral("99"));
    a->Command1->click();
    EXPECT_TRUE(avvisi.ricevuti.empty());
    EXPECT_FALSE(aperta(a));
    EXPECT_EQ(suFile(6, "Fmk"), QStringLiteral("99"));
    EXPECT_EQ(suFile(6, "Descrizione"), QStringLiteral("Descrizione di B"));
}

// The same for a delete: a material changed since the sheet read it is not deleted.
TEST_F(Scheda, AMaterialChangedMeanwhileIsNotDeleted)
{
    selezionaNumero(lista, 6);
    QPointer<SchedaLegno> s = EliminaSchedaLegno(lista->rsLista, area());
    Elabora();
    EseguiSuFile(archivio, QStringLiteral("UPDATE Legno SET Descrizione = 'Cambiata' WHERE Numero = 6"));
    AvvisiProva avvisi;
    // Answering No to the changed-record question leaves the record undeleted.
    avvisi.Rispondi(Risposta::No);
    s->Command1->click();
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    EXPECT_TRUE(avvisi.ricevuti[0].avviso.testo.startsWith(QStringLiteral("Il Materiale N. 6 è stato modificato")));
    avvisi.ricevuti.clear();
    EXPECT_EQ(suFile(6, "Descrizione"), QStringLiteral("Cambiata"));
    s->Chiudi();
}

// A 40,000-character description was cut to 32,767 by the box and saved cut: the whole text is
// kept in the box and the archive's limit is stated when registering.
TEST_F(Scheda, ALongDescriptionIsNeverCutSilently)
{
    QPointer<SchedaLegno> s = NuovaSchedaLegno(lista->rsLista, area());
    Elabora();
    // The box keeps all 40000 characters. Registering refuses them with the archive's limit of
    // 1000 and writes nothing, and exactly 1000 characters then register.
    riempi(s, 40, QString(40000, QLatin1Char('d')));
    EXPECT_EQ(s->Text1[1]->text().size(), 40000);
    AvvisiProva avvisi;
    s->Command1->click();
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    EXPECT_EQ(avvisi.ricevuti[0].avviso.testo,
              QStringLiteral("La Descrizione del Materiale può avere al più 1000 caratteri (ne ha 40000)."));
    avvisi.ricevuti.clear();
    EXPECT_TRUE(aperta(s));
    EXPECT_EQ(contaSuFile(), 24);
    s->Text1[1]->setText(QString(1000, QLatin1Char('d')));
    s->Command1->click();
    EXPECT_FALSE(aperta(s));
    EXPECT_EQ(suFile(40, "Descrizione").size(), 1000);
}
