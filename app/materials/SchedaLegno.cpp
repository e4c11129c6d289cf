/*
 * Edits one timber material of the archive in a form: a number box (Text2), one text box per row
 * of Righe() (class, description, then each material property), and a timber-type combo.
 * MostraDati_Mat fills the form from rs_OneMat. It also keeps the record's number in NumeroFissato
 * and a copy of every column in ValoriCaricati. Command1's caption picks the action on confirm:
 * Registra adds a new row, Registra Modifica rewrites the row with NumeroFissato, and Conferma
 * Elimina deletes it. A rewrite or a delete first reopens that row by number and hands the
 * recordset the loaded values, so a change made elsewhere in the meantime is reported and not
 * overwritten. Text edits and combo changes set modif, which makes closing ask whether to save
 * first.
 */
#include "materials/SchedaLegno.h"

#include "calcolo/ProprietaMateriali.h"
#include "calcolo/TestiBrevi.h"
#include "calcolo/TipologieMateriali.h"

#include "calcolo/Numeri.h"
#include "materials/DatabaseMateriali.h"
#include "materials/FrmListaLegno.h"
#include "materials/ModuloSchedaLegno.h"
#include "materials/RecordsetMateriali.h"
#include "comune/Avvisi.h"
#include "comune/SelezionaTesto.h"
#include "comune/PuntiGuida.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <tuple>

using namespace ModuloTrevon;

namespace {

// These captions are also the sheet's modes: EseguiComando1 and closeEvent compare Command1's text
// with them exactly, so any other caption on Command1 makes the button do nothing and close
// nothing.
const QString Registra = QStringLiteral("Registra");
const QString RegistraModifica = QStringLiteral("Registra Modifica");
const QString ConfermaElimina = QStringLiteral("Conferma Elimina");

// One row of the form: the archive column, the caption, the symbol (rich text), and the group
// whose heading and unit are shown before its first value.
struct Riga {
    QString campo;
    QString didascalia;
    QString simbolo;
    QString gruppo;
    QString unita;
};

// Text1(0..12): class and description, then the material values in the table's order.
const std::array<Riga, SchedaLegno::NumCampi>& Righe()
{
    // Built once, on the first call. Rows 0 and 1 have no symbol or group, and the rest follow
    // ProprietaMateriale::Tutte() in order. at() throws std::out_of_range if Tutte() holds more
    // than NumCampi - 2 entries.
    static const std::array<Riga, SchedaLegno::NumCampi> righe = [] {
        std::array<Riga, SchedaLegno::NumCampi> r;
        r[0] = {ColonneMateriale::Classe, QStringLiteral("Classe"), {}, {}, {}};
        r[1] = {ColonneMateriale::Descrizione, QStringLiteral("Descrizione"), {}, {}, {}};
        std::size_t i = 2;
        for (const ProprietaMateriale& p : ProprietaMateriale::Tutte())
            r.at(i++) = {p.colonna, p.didascalia, p.simbolo, p.gruppo, p.unita};
        return r;
    }();
    return righe;
}

// Example: testo "A" and unita "B" give "<b>A</b>&nbsp;&nbsp;(B)". The top margin separates each
// heading from the group above it.
QLabel* intestazione(const QString& testo, const QString& unita, QWidget* parent)
{
    auto* l = new QLabel(QStringLiteral("<b>") + testo + QStringLiteral("</b>&nbsp;&nbsp;(") + unita +
                             QStringLiteral(")"),
                         parent);
    l->setContentsMargins(0, 6, 0, 2);
    return l;
}

// Both the main Return key and the keypad Enter move on.
bool invio(int tasto) { return tasto == Qt::Key_Return || tasto == Qt::Key_Enter; }

void beepEMessaggio(const QString& testo)
{
    Beep();
    MsgBox(testo);
}

}  // namespace

// Box i is written to and read from this column. An index outside 0..NumCampi-1 gives an empty
// name.
QString SchedaLegno::CampoDi(int i)
{
    return i >= 0 && i < NumCampi ? Righe()[static_cast<std::size_t>(i)].campo : QString();
}

SchedaLegno::SchedaLegno(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SchedaLegno"));
    setWindowTitle(QStringLiteral("Scheda Materiale Legno"));
    // Closing deletes the sheet, so the destructor runs and lowers ModuloSchedaLegno::NumSchede.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon::fromTheme(QStringLiteral("document-properties"),
                                   style()->standardIcon(QStyle::SP_FileDialogInfoView)));

    auto* principale = new QVBoxLayout(this);
    principale->setContentsMargins(14, 12, 14, 12);
    principale->setSpacing(10);

    auto* testa = new QGridLayout;
    testa->setHorizontalSpacing(8);
    lblNumero = new QLabel(QStringLiteral("Materiale  Numero : "), this);
    lblNumero->setObjectName(QStringLiteral("lblNumero"));
    {
        QFont f = lblNumero->font();
        f.setBold(true);
        lblNumero->setFont(f);
    }
    // Text2 holds the material number. It has no textChanged connection, so changing only the
    // number never sets modif and never triggers the save prompt on close.
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFixedWidth(90);
    Text2->setAlignment(Qt::AlignRight);
    testa->addWidget(lblNumero, 0, 0);
    testa->addWidget(Text2, 0, 1, Qt::AlignLeft);

    // Box i always stands for CampoDi(i). Every text change sets modif, including the setText
    // calls in MostraDati_Mat, so loading a material marks the sheet as modified unless the caller
    // clears modif afterwards.
    for (int i = 0; i < NumCampi; ++i) {
        auto* box = new QLineEdit(this);
        // No box cuts a text silently (the default keeps 32767 characters): the archive's
        // limits are checked, with a message, when the material is registered.
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        Text1[static_cast<std::size_t>(i)] = box;
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { modif = 1; });
    }
    Text2->installEventFilter(this);

    auto didascalia = [this](int i) {
        return new QLabel(Righe()[static_cast<std::size_t>(i)].didascalia, this);
    };
    testa->addWidget(didascalia(0), 1, 0);
    Text1[0]->setFixedWidth(140);
    testa->addWidget(Text1[0], 1, 1, Qt::AlignLeft);
    testa->addWidget(didascalia(1), 2, 0);
    Text1[1]->setMinimumWidth(360);
    testa->addWidget(Text1[1], 2, 1);
    // The timber type gives the material its partial factor γM.
    cmbTipologia = new QComboBox(this);
    cmbTipologia->setObjectName(QStringLiteral("cmbTipologia"));
    // Index 0 is the empty entry, meaning no type. Index k ≥ 1 is the k-th name of
    // Tipologia::Nomi(), and that index is what gets stored.
    cmbTipologia->addItem(QString());
    cmbTipologia->addItems(Tipologia::Nomi());
    cmbTipologia->setToolTip(QStringLiteral("Riga della tabella dei coefficienti \u03b3M che vale per il materiale"));
    connect(cmbTipologia, &QComboBox::currentIndexChanged, this, [this] { modif = 1; });
    testa->addWidget(new QLabel(QStringLiteral("Tipologia"), this), 3, 0);
    testa->addWidget(cmbTipologia, 3, 1, Qt::AlignLeft);
    testa->setColumnStretch(1, 1);
    principale->addLayout(testa);

    Frame1 = new QGroupBox(QStringLiteral("PROFILO CARATTERISTICO"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* griglia = new QGridLayout(Frame1);
    griglia->setHorizontalSpacing(6);
    griglia->setVerticalSpacing(4);
    griglia->setColumnStretch(1, 1);
    // r is the next free grid row, advanced both by headings and by riga().
    int r = 0;
    auto riga = [&](int i) {
        const Riga& d = Righe()[static_cast<std::size_t>(i)];
        griglia->addWidget(new QLabel(d.didascalia, Frame1), r, 0);
        griglia->addWidget(new PuntiGuida(Frame1, QPalette::Mid), r, 1);
        auto* simbolo = new QLabel(d.simbolo, Frame1);
        simbolo->setTextFormat(Qt::RichText);
        simbolo->setMinimumWidth(54);
        griglia->addWidget(simbolo, r, 2);
        QLineEdit* box = Text1[static_cast<std::size_t>(i)];
        box->setFixedWidth(110);
        box->setAlignment(Qt::AlignRight);
        griglia->addWidget(box, r, 3);
        ++r;
    };
    // A heading before the first value of each group.
    for (int i = 2; i < NumCampi; ++i) {
        // For i = 2 the comparison is with the description row, whose group is empty, so the first
        // value gets a heading whenever its group has a name. Example: rows 2–3 in group A and row
        // 4 in group B give headings before rows 2 and 4. Each heading spans all four columns.
        const Riga& d = Righe()[static_cast<std::size_t>(i)];
        if (d.gruppo != Righe()[static_cast<std::size_t>(i - 1)].gruppo)
            griglia->addWidget(intestazione(d.gruppo, d.unita, Frame1), r++, 0, 1, 4);
        riga(i);
    }
    principale->addWidget(Frame1);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    // The sheet starts in Registra mode (a new material). Edit and delete modes depend on
    // Command1's caption being changed afterwards.
    Command1 = new QPushButton(Registra, this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setMinimumWidth(150);
    Command2 = new QPushButton(QStringLiteral("Esci"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setMinimumWidth(100);
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    principale->addLayout(pulsanti);

    // The sheet closes only when the action completed. A refused check or a failed write leaves it
    // open with its text.
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (EseguiComando1())
            Chiudi();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { Chiudi(); });
}

SchedaLegno::~SchedaLegno()
{
    using ModuloSchedaLegno::NumSchede;
    // Clamped so the count of open sheets never goes below zero.
    NumSchede = static_cast<std::int16_t>(NumSchede > 0 ? NumSchede - 1 : 0);
    rs_OneMat.reset();
}

// Needs rs_OneMat positioned on the record to show. NumeroFissato and ValoriCaricati become the
// baseline that a later rewrite or delete compares the archive against.
void SchedaLegno::MostraDati_Mat()
{
    if (!rs_OneMat)
        return;
    const QVariant numero = rs_OneMat->Campo(QStringLiteral("Numero"));
    NumeroFissato = numero;
    ValoriCaricati.clear();
    for (const QString& campo : rs_OneMat->NomiCampi())
        ValoriCaricati.insert(campo, rs_OneMat->Campo(campo));
    Text2->setText(numero.isNull() ? QString() : QString::number(numero.toLongLong()));
    // A blank stored class or description leaves the box's previous text in place.
    for (int i = 0; i <= 1; ++i) {
        const QString testo = rs_OneMat->Campo(CampoDi(i)).toString();
        if (!testo.trimmed().isEmpty())
            Text1[static_cast<std::size_t>(i)]->setText(testo);
    }
    // The Tipologia column is optional in the archive. A stored value that is not a number, or
    // lies outside 1..Tipologia::Massima, shows the empty entry: for example, 0 or "x" gives index
    // 0.
    if (rs_OneMat->NomiCampi().contains(ColonneMateriale::Tipologia, Qt::CaseInsensitive)) {
        bool ok = false;
        const int t = rs_OneMat->Campo(ColonneMateriale::Tipologia).toInt(&ok);
        cmbTipologia->setCurrentIndex(ok && t >= 1 && t <= Tipologia::Massima ? t : 0);
    }
    // Each value exactly as stored, so that registering again changes nothing; a stored value
    // that is not a number is shown as it is and named, never replaced without a word.
    QStringList illeggibili;
    for (int i = 2; i < NumCampi; ++i) {
        const QVariant v = rs_OneMat->Campo(CampoDi(i));
        const ProprietaMateriale* p = ProprietaMateriale::perColonna(CampoDi(i));
        // A null value also leaves the box's previous text untouched.
        if (v.isNull()) {
            // No value: a strength the verifications need is named; a modulus may have none.
            if (p && p->obbligatoria)
                illeggibili << QStringLiteral("- ") + p->didascalia + QStringLiteral(" (") + p->colonna +
                                   QStringLiteral("): nessun valore");
            continue;
        }
        bool ok = false;
        // A stored string is never parsed, so a text such as "12.5" is shown as it stands and
        // listed as not a number.
        const double numeroCampo = v.userType() == QMetaType::QString ? 0.0 : v.toDouble(&ok);
        if (ok && std::isfinite(numeroCampo)) {
            Text1[static_cast<std::size_t>(i)]->setText(Numeri::TestoEsatto(numeroCampo));
        } else {
            Text1[static_cast<std::size_t>(i)]->setText(v.toString());
            illeggibili << QStringLiteral("- ") + Righe()[static_cast<std::size_t>(i)].didascalia + QStringLiteral(" (") +
                               CampoDi(i) + QStringLiteral("): \"") + Abbreviato(v.toString(), 40) + QStringLiteral("\"");
        }
    }
    // One message lists every problem, after all the boxes are filled.
    if (!illeggibili.isEmpty())
        MsgBox(QStringLiteral("Alcuni valori del Materiale N. ") + Text2->text() +
                   QStringLiteral(" nell'archivio non sono numeri validi:\n") + illeggibili.join(QLatin1Char('\n')) +
                   QStringLiteral("\n\nCorreggerli prima di registrare il materiale."),
               Pulsanti::OK, Icona::Informazione);
}

// Greys and locks every box and disables the combo. The buttons stay as they are, and eventFilter
// still moves focus on Enter.
void SchedaLegno::disattiva_controlli()
{
    auto blocca = [](QLineEdit* box) {
        box->setReadOnly(true);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
        box->setPalette(p);
    };
    blocca(Text2);
    for (QLineEdit* box : Text1)
        blocca(box);
    cmbTipologia->setEnabled(false);
}

// Writes every box into the current row of rs_OneMat without committing it; the caller's Update
// commits. Each field is attempted even after an earlier one failed, because ok is combined after
// the call. Example: "12" in Text2 becomes the integer 12. Text that does not parse is passed on
// as a string for ImpostaCampo to accept or refuse.
bool SchedaLegno::compilaMat_conText()
{
    if (!rs_OneMat)
        return false;
    bool ok = true;
    const std::optional<double> numero = Numeri::Leggi(Text2->text());
    ok = rs_OneMat->ImpostaCampo(QStringLiteral("Numero"),
                                 numero ? QVariant::fromValue(static_cast<qlonglong>(std::llround(*numero)))
                                        : QVariant(Text2->text())) && ok;
    ok = rs_OneMat->ImpostaCampo(CampoDi(0), Text1[0]->text().trimmed()) && ok;
    ok = rs_OneMat->ImpostaCampo(CampoDi(1), Text1[1]->text().trimmed()) && ok;
    if (rs_OneMat->NomiCampi().contains(ColonneMateriale::Tipologia, Qt::CaseInsensitive))
        ok = rs_OneMat->ImpostaCampo(ColonneMateriale::Tipologia,
                                     cmbTipologia->currentIndex() > 0 ? QVariant(cmbTipologia->currentIndex()) : QVariant()) &&
             ok;
    for (int i = 2; i < NumCampi; ++i) {
        const QString testo = Text1[static_cast<std::size_t>(i)]->text();
        const std::optional<double> valore = Numeri::Leggi(testo);
        ok = rs_OneMat->ImpostaCampo(CampoDi(i), valore ? QVariant(*valore) : QVariant(testo)) && ok;
    }
    return ok;
}

// Checks stop at the first failure, which beeps, shows a message, selects the offending box and
// sets procedi to false. The boxes have no length cap, so the class and description limits are
// enforced only here, on the trimmed text.
void SchedaLegno::controlladati(bool& procedi)
{
    procedi = true;
    const QString numero = Text2->text().trimmed();
    if (numero.isEmpty()) {
        beepEMessaggio(QStringLiteral("Inserire Numero del Materiale. Campo Obbligatorio"));
        procedi = false;
        return;
    }
    for (const auto& [i, massimo, nome] : {std::tuple{0, MassimoClasse, "La Classe"},
                                            std::tuple{1, MassimoDescrizione, "La Descrizione"}}) {
        QLineEdit* box = Text1[static_cast<std::size_t>(i)];
        if (box->text().trimmed().size() > massimo) {
            beepEMessaggio(QString::fromLatin1(nome) + QStringLiteral(" del Materiale può avere al più %1 caratteri (ne ha %2).")
                                                           .arg(massimo)
                                                           .arg(box->text().trimmed().size()));
            SelezionaTesto(box);
            procedi = false;
            return;
        }
    }
    // A material number is a whole number: a pasted "12,5" is refused as "abc" is.
    const std::optional<double> valore = Numeri::Leggi(numero);
    // Example: "12,5" reads as 12.5, differs from its floor and is refused; "0" and any value
    // above 2147483647 (the largest 32-bit int) are refused as well.
    if (!valore || *valore != std::floor(*valore) || *valore <= 0 || *valore > 2147483647.0) {
        beepEMessaggio(QStringLiteral("Il Campo Numero del Materiale deve essere un numero intero positivo."));
        procedi = false;
        return;
    }
    for (int i = 2; i < NumCampi; ++i) {
        QLineEdit* box = Text1[static_cast<std::size_t>(i)];
        // A strength the verifications use must be given; a modulus or the density may stay
        // without a value (stored as none, not as 0).
        if (box->text().trimmed().isEmpty()) {
            const ProprietaMateriale* p = ProprietaMateriale::perColonna(CampoDi(i));
            if (p == nullptr || !p->obbligatoria)
                continue;
            beepEMessaggio(QStringLiteral("Inserire il valore di ") + p->didascalia + QStringLiteral(" (") + p->colonna +
                           QStringLiteral("): è necessario alle verifiche."));
            SelezionaTesto(box);
            procedi = false;
            return;
        }
        // FuoriIntervallo receives the float only after EUnNumero has accepted the text.
        if (!Numeri::EUnNumero(box->text())) {
            beepEMessaggio(QStringLiteral("Inserire Valore con formato numerico corretto."));
            SelezionaTesto(box);
            procedi = false;
            return;
        }
        const ProprietaMateriale* p = ProprietaMateriale::perColonna(CampoDi(i));
        // FuoriIntervallo returns an empty text when the value is within range, and otherwise the
        // message to show. A row with no ProprietaMateriale gets no range check.
        if (const QString fuori = p ? p->FuoriIntervallo(*Numeri::LeggiFloat(box->text())) : QString(); !fuori.isEmpty()) {
            beepEMessaggio(fuori);
            SelezionaTesto(box);
            procedi = false;
            return;
        }
    }
}

// Runs only after controlladati has passed. Numero = 0 is a number controlladati never accepts, so
// this recordset serves only to add the new row.
void SchedaLegno::registraMat(bool& procedi)
{
    const QString titolo = QStringLiteral("Impossibile Registrare Materiale.\n\n");
    QString errText;
    bool ok = false;
    {
        CursoreOccupato occupato;
        DatabaseMateriali::ApriRecordset(rs_OneMat, QStringLiteral("Select * From Legno where Numero =0"), errText);
    }
    // Only a non-blank error text counts as a failure to open.
    if (!errText.trimmed().isEmpty()) {
        MsgBox(titolo + errText);
        procedi = false;
        return;
    }
    if (!rs_OneMat->AddNew()) {
        MsgBox(titolo + rs_OneMat->Errore());
        procedi = false;
        return;
    }
    {
        CursoreOccupato occupato;
        // The && short-circuits: Update runs only if every field was set. Any failure cancels the
        // pending row.
        ok = compilaMat_conText() && rs_OneMat->Update();
    }
    if (!ok) {
        MsgBox(titolo + rs_OneMat->Errore());
        rs_OneMat->CancelUpdate();
        procedi = false;
        return;
    }
    // On success the list is told to reload, and closing no longer asks to save.
    modif = 0;
    FrmListaLegno::ArchivioCambiato();
}

// Reopens the row whose number was loaded into NumeroFissato. On success it replaces rs_OneMat; on
// failure it leaves rs_OneMat as it was and fills errore. NumeroFissato is null when no material
// was ever shown.
bool SchedaLegno::apriRecordFissato(QString& errore)
{
    bool ok = false;
    const qlonglong numero = NumeroFissato.toLongLong(&ok);
    if (NumeroFissato.isNull() || !ok) {
        errore = QStringLiteral("La scheda non è associata a un materiale dell'archivio.");
        return false;
    }
    std::shared_ptr<RecordsetMateriali> rs;
    DatabaseMateriali::ApriRecordset(rs, QStringLiteral("Select * From Legno Where Numero=") + QString::number(numero),
                                     errore);
    if (!errore.trimmed().isEmpty())
        return false;
    if (!ModuloSchedaLegno::HaRecordCorrente(rs)) {
        errore = QStringLiteral("Il materiale N. ") + QString::number(numero) +
                 QStringLiteral(" non è più presente nell'archivio.");
        return false;
    }
    rs_OneMat = rs;
    return true;
}

void SchedaLegno::registraModificaMat(bool& procedi)
{
    const QString titolo = QStringLiteral("Impossibile effettuare Registrazione Modifica Materiale.\n\n");
    QString errore;
    bool ok = false;
    {
        CursoreOccupato occupato;
        ok = apriRecordFissato(errore);
        if (ok) {
            // The expected values must be set before the new ones, so that Update can detect a row
            // changed since it was read and raise ModificatoNelFrattempo instead of overwriting
            // it.
            rs_OneMat->ImpostaValoriAttesi(ValoriCaricati);
            ok = compilaMat_conText() && rs_OneMat->Update();
            if (!ok)
                errore = rs_OneMat->Errore();
        }
    }
    // A conflict is handled before the generic error, offering to reload instead of just failing.
    if (!ok && rs_OneMat && rs_OneMat->NumeroErrore() == RecordsetMateriali::ModificatoNelFrattempo) {
        rs_OneMat->CancelUpdate();
        ModificatoNelFrattempo();
        procedi = false;
        return;
    }
    if (!ok) {
        MsgBox(titolo + errore, Pulsanti::OK, Icona::Critica);
        if (rs_OneMat)
            rs_OneMat->CancelUpdate();
        procedi = false;
        return;
    }
    // The row as written becomes the new baseline, including a changed number, so a second save
    // compares against this write and not the first load.
    NumeroFissato = rs_OneMat->Campo(QStringLiteral("Numero"));
    ValoriCaricati.clear();
    for (const QString& campo : rs_OneMat->NomiCampi())
        ValoriCaricati.insert(campo, rs_OneMat->Campo(campo));
    modif = 0;
    FrmListaLegno::ArchivioCambiato();
}

// Asks before doing anything; declining keeps the sheet's text. Clearing first matters because
// MostraDati_Mat keeps the old text for blank class or description, for null values and for a
// missing Tipologia column. modif is cleared last because the reload's setText calls set it.
void SchedaLegno::ModificatoNelFrattempo()
{
    Beep();
    if (MsgBox(QStringLiteral("Il Materiale N. ") + NumeroFissato.toString() +
                   QStringLiteral(" è stato modificato, da un'altra scheda o da un altro programma, dopo che questa "
                                  "scheda lo ha letto.\nNon è stato sovrascritto nulla.\n\n"
                                  "Ricaricare nella scheda i valori attuali del materiale?\n"
                                  "(le modifiche fatte in questa scheda andranno perse)"),
               Pulsanti::SiNo, Icona::Domanda) != Risposta::Si)
        return;
    QString errore;
    if (!apriRecordFissato(errore)) {
        MsgBox(errore, Pulsanti::OK, Icona::Critica);
        return;
    }
    for (QLineEdit* box : Text1)
        box->clear();
    cmbTipologia->setCurrentIndex(0);
    MostraDati_Mat();
    modif = 0;
}

// Has the same conflict protection as a rewrite. No CancelUpdate is needed because no edit was
// begun. The sheet closes in the caller only on success.
void SchedaLegno::eliminaMat(bool& procedi)
{
    QString errore;
    bool ok = false;
    {
        CursoreOccupato occupato;
        ok = apriRecordFissato(errore);
        if (ok) {
            rs_OneMat->ImpostaValoriAttesi(ValoriCaricati);
            ok = rs_OneMat->Delete();
            if (!ok)
                errore = rs_OneMat->Errore();
        }
    }
    if (!ok && rs_OneMat && rs_OneMat->NumeroErrore() == RecordsetMateriali::ModificatoNelFrattempo) {
        ModificatoNelFrattempo();
        procedi = false;
        return;
    }
    if (!ok) {
        MsgBox(QStringLiteral("Impossibile Eliminare Materiale.\n\nErrore nell'Eliminazione della scheda "
                              "dal Database.\n\n") + errore,
               Pulsanti::OK, Icona::Critica);
        procedi = false;
        return;
    }
    FrmListaLegno::ArchivioCambiato();
}

// A delete skips controlladati, since it writes nothing. Returns true only when the action
// completed.
bool SchedaLegno::EseguiComando1()
{
    bool procedi = true;
    const QString modo = Command1->text();
    if (modo == Registra) {
        controlladati(procedi);
        if (procedi)
            registraMat(procedi);
    } else if (modo == RegistraModifica) {
        controlladati(procedi);
        if (procedi)
            registraModificaMat(procedi);
    } else if (modo == ConfermaElimina) {
        eliminaMat(procedi);
    } else {
        procedi = false;
    }
    return procedi;
}

void SchedaLegno::Chiudi()
{
    if (auto* cornice = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cornice->close();
    else
        close();
}

// Delete mode and hidden-button sheets never prompt. Answering Yes runs the same action as
// Command1; if that fails the close is refused and the sheet keeps its text.
void SchedaLegno::closeEvent(QCloseEvent* evento)
{
    const QString modo = Command1->text();
    // A view sheet keeps the designed caption on its hidden button: nothing to save there.
    if (modif == 1 && !Command1->isHidden() && (modo == Registra || modo == RegistraModifica)) {
        const QString stato = modo == Registra
                                  ? QStringLiteral("La Scheda non è stata registrata. \n")
                                  : QStringLiteral("Le modifiche apportate alla Scheda non sono state registrate. \n");
        const Risposta r = MsgBox(QStringLiteral("Attenzione!\n") + stato +
                                      QStringLiteral("Salvare la Scheda Materiale prima di Uscire?"),
                                  Pulsanti::SiNoAnnulla, Icona::Informazione);
        // Yes saves first; a refused check or a failed write keeps the sheet and its text.
        if (r == Risposta::Annulla || (r == Risposta::Si && !EseguiComando1())) {
            evento->ignore();
            return;
        }
    }
    // Activation is deferred to the event loop, so it runs after this sheet's window is gone. The
    // QPointer skips it if the list's frame was destroyed in the meantime.
    evento->accept();
    // Back to the list the sheet came from, whatever other window the area holds: the list
    // reloads on activation and shows the change.
    if (FrmListaLegno* lista = FrmListaLegno::Istanza()) {
        QPointer<QMdiSubWindow> cornice = lista->Cornice();
        QTimer::singleShot(0, lista, [cornice] {
            if (cornice && cornice->mdiArea())
                cornice->mdiArea()->setActiveSubWindow(cornice);
        });
    }
}

bool SchedaLegno::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Only key presses are filtered; everything else goes to QWidget.
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(oggetto, evento);
    const auto* tasto = static_cast<QKeyEvent*>(evento);
    if (oggetto == Text2) {
        // Typed '.' and ',' are swallowed so the number stays whole. Pasted text is caught later
        // by controlladati.
        if (tasto->text() == QStringLiteral(".") || tasto->text() == QStringLiteral(","))
            return true;
        if (invio(tasto->key())) {
            SelezionaTesto(Text1[0]);
            return true;
        }
        return false;
    }
    for (int i = 0; i < NumCampi; ++i) {
        QLineEdit* box = Text1[static_cast<std::size_t>(i)];
        if (oggetto != box)
            continue;
        // Enter walks the boxes in index order. From the last box it goes to Command1 if visible,
        // else to Command2.
        if (invio(tasto->key())) {
            if (i < NumCampi - 1)
                SelezionaTesto(Text1[static_cast<std::size_t>(i + 1)]);
            else if (Command1->isVisible())
                Command1->setFocus(Qt::TabFocusReason);
            else
                Command2->setFocus(Qt::TabFocusReason);
            return true;
        }
        // In value boxes a typed '.' becomes ','. In a read-only box it is swallowed with no
        // change. Class and description take '.' as typed.
        if (i >= 2 && tasto->text() == QStringLiteral(".")) {
            if (!box->isReadOnly())
                box->insert(QStringLiteral(","));
            return true;
        }
        return false;
    }
    return QWidget::eventFilter(oggetto, evento);
}
