// The editor's part in saving and opening calculations: the two commands, the coefficients
// as numbers, and an opened calculation shown.
#include "editor/frmNodi.h"

#include "calcolo/CalcoloInCorso.h"
#include "calcolo/Coefficienti.h"
#include "calcolo/DatiNodo.h"
#include "calcolo/Numeri.h"
#include "calcolo/RegistrazioneNodo.h"
#include "comune/Avvisi.h"
#include "editor/frmDatiProgetto.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

using ModuloTrevon::NodoCorrente;

namespace {

// A coefficient's text: two decimals as the defaults read, unless the number needs more.
QString TestoCoefficiente(float v)
{
    // TestoCoefficiente formats the value with two decimals, then reads that text back. It keeps
    // the short text only when it yields exactly the same float. Otherwise it falls back to the
    // field's full text. For example, 0.6 gives "0.60", which reads back equal, while a value such
    // as 1.375 cannot survive two decimals, so it is written in full.
    const QString due = Numeri::TestoDueDecimali(static_cast<double>(v));
    return Numeri::LeggiFloat(due) == v ? due : Numeri::TestoCampo(v);
}

}  // namespace

void frmNodi::CollegaComandiCalcolo()
{
    // The save and open commands do no work here: they only emit signals, and whoever connects to
    // them does the saving or opening.
    connect(cmdSalvaCalcolo, &QPushButton::clicked, this, [this] { emit salvaCalcoloRichiesto(); });
    connect(cmdApriCalcolo, &QPushButton::clicked, this, [this] { emit apriCalcoloRichiesto(); });
    connect(cmdDatiProgetto, &QPushButton::clicked, this, [this] { DatiProgetto_Click(); });
}

void frmNodi::DatiProgetto_Click()
{
    // The dialog starts from the project held by CalcoloInCorso. It is deleted when it closes.
    // Only an accepted dialog writes its data back, so cancelling leaves the project as it was.
    auto* modulo = new frmDatiProgetto(CalcoloInCorso::Istanza().progetto(), this);
    modulo->setAttribute(Qt::WA_DeleteOnClose);
    connect(modulo, &QDialog::accepted, this, [modulo] { CalcoloInCorso::Istanza().ImpostaProgetto(modulo->Dati()); });
    modulo->open();
}

Normativa frmNodi::NormativaMostrata() const
{
    // A combo text that names no known code falls back to NTC2018.
    return Normative::PerNome(cmbNormativa->currentText()).value_or(Normativa::NTC2018);
}

std::vector<QLineEdit*> frmNodi::BoxCoefficienti() const
{
    // The order is: for each class 1 to 3, the characteristic box (which stands for duration 1)
    // followed by the kmod boxes for durations 2 to Istantanea; then all seven γM boxes, including
    // any that MostraNormativa has hidden.
    std::vector<QLineEdit*> box;
    for (int i = 1; i <= 3; ++i) {
        box.push_back(txtCoefCar[static_cast<std::size_t>(i)]);
        for (int d = 2; d <= DurataCarico::Istantanea; ++d)
            box.push_back(txtKmod[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)]);
    }
    for (int i = 1; i <= 7; ++i)
        box.push_back(txtCoefMat[static_cast<std::size_t>(i)]);
    return box;
}

QString frmNodi::TestoPredefinito(QLineEdit* box) const
{
    const Normativa n = NormativaMostrata();
    // The column is taken from the combo alone, without the NTC2018 check that LeggiCoefficienti
    // applies.
    const Coefficienti predefiniti = Coefficienti::Predefiniti(n, cmbColonnaGammaM->currentIndex() == 1 ? 'B' : 'A');
    // The box is found by pointer identity. Duration 1 is txtCoefCar[i] and the others are
    // txtKmod[i][d]. The defaults are indexed from 0, so class 2, duration 3 reads kmod[1][2]. A
    // box that is not a coefficient box gets an empty string.
    for (std::size_t i = 1; i <= 3; ++i)
        for (std::size_t d = 1; d <= 5; ++d)
            if (box == (d == 1 ? txtCoefCar[i] : txtKmod[i][d]))
                return TestoCoefficiente(predefiniti.kmod[i - 1][d - 1]);
    for (std::size_t i = 1; i <= predefiniti.gammaM.size(); ++i)
        if (box == txtCoefMat[i])
            return TestoCoefficiente(predefiniti.gammaM[i - 1]);
    return {};
}

Coefficienti frmNodi::LeggiCoefficienti() const
{
    Coefficienti c;
    c.normativa = NormativaMostrata();
    // Column B counts only under NTC2018; any other code always uses column A, whatever the combo
    // shows.
    c.colonnaGammaM = c.normativa == Normativa::NTC2018 && cmbColonnaGammaM->currentIndex() == 1 ? 'B' : 'A';
    c.classeServizio = 0;   // none selected: kmod 0, as the boxes say
    // If none of Option2[1..3] is checked, classeServizio stays 0.
    for (int i = 1; i <= 3; ++i) {
        if (Option2[static_cast<std::size_t>(i)]->isChecked())
            c.classeServizio = i;
    }
    // A box whose text is not a number stands for its default, which is also what the box
    // shows again once it is left.
    const Coefficienti predefiniti = Coefficienti::Predefiniti(c.normativa, c.colonnaGammaM);
    c.kmod = predefiniti.kmod;
    c.gammaM = predefiniti.gammaM;
    // Each box that parses overwrites its default. For example, text "abc" in class 2, duration 3
    // leaves kmod[1][2] at the default value.
    for (std::size_t i = 1; i <= 3; ++i)
        for (std::size_t d = 1; d <= 5; ++d)
            if (const auto v = Numeri::LeggiFloat((d == 1 ? txtCoefCar[i] : txtKmod[i][d])->text()))
                c.kmod[i - 1][d - 1] = *v;
    // Only as many γM boxes are read as the code's defaults have rows; the hidden boxes beyond
    // that count are ignored.
    for (std::size_t i = 1; i <= c.gammaM.size(); ++i)
        if (const auto v = Numeri::LeggiFloat(txtCoefMat[i]->text()))
            c.gammaM[i - 1] = *v;
    return c;
}

void frmNodi::MostraNormativa(Normativa n)
{
    const bool ntc2018 = n == Normativa::NTC2018;
    const QString dm = ntc2018 ? QStringLiteral("DM 17/01/2018") : QStringLiteral("DM 14/01/2008");
    tabKmod->setTitle(QStringLiteral("Tabella 4.4.IV - ") + dm);
    tabGM->setTitle(QStringLiteral("Tabella 4.4.III - ") + dm);
    // Boxes beyond the code's row count lose their label and are hidden together with their dots
    // and field. With five rows, for instance, boxes 6 and 7 disappear.
    const QStringList righe = Coefficienti::RigheGammaM(n);
    for (int i = 1; i <= 7; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        const bool usata = i <= righe.size();
        lblCoefMat[ii]->setText(usata ? righe.at(i - 1) : QString());
        for (QWidget* w : {static_cast<QWidget*>(lblCoefMat[ii]), puntiCoefMat[ii], static_cast<QWidget*>(txtCoefMat[ii])})
            w->setVisible(usata);
    }
    // The SLE label shows only for codes other than NTC2018, while the column selector and its
    // note show only for NTC2018.
    lblSle->setVisible(!ntc2018);
    for (QWidget* w : {static_cast<QWidget*>(lblColonna), static_cast<QWidget*>(cmbColonnaGammaM),
                       static_cast<QWidget*>(lblNotaColonna)})
        w->setVisible(ntc2018);
    // An NTC 2008 calculation keeps the titles it always had.
    lblTitolo->setText(QStringLiteral("Trevon-SL  \u2013  Verifica Unioni a Dente in Legno (") +
                       (ntc2018 ? Normative::Titolo(n) : dm) + QStringLiteral(")      Nodo N."));
    // The code's title is added to the window title only for NTC2018.
    setWindowTitle(QStringLiteral("[QOR srl] - Unioni di Nodi in Legno") +
                   (ntc2018 ? QStringLiteral("  \u2013  ") + Normative::Titolo(n) : QString()));
}

void frmNodi::ImpostaCoefficienti(const Coefficienti& c)
{
    // While this flag is set, NormativaScelta and ColonnaGammaMScelta return at once and
    // PubblicaCoefficienti publishes nothing. This keeps the combo changes below from re-entering
    // those handlers and keeps a half-filled set from being published.
    bloccoCoefficienti_ = true;
    cmbNormativa->setCurrentText(Normative::Nome(c.normativa));
    cmbColonnaGammaM->setCurrentIndex(c.colonnaGammaM == 'B' ? 1 : 0);
    MostraNormativa(c.normativa);
    // A service class of 0 or out of range leaves the radio buttons as they were.
    if (c.classeServizio >= 1 && c.classeServizio <= 3)
        Option2[static_cast<std::size_t>(c.classeServizio)]->setChecked(true);
    for (std::size_t i = 1; i <= 3; ++i)
        for (std::size_t d = 1; d <= 5; ++d)
            (d == 1 ? txtCoefCar[i] : txtKmod[i][d])->setText(TestoCoefficiente(c.kmod[i - 1][d - 1]));
    for (std::size_t i = 1; i <= 7; ++i)
        txtCoefMat[i]->setText(i <= c.gammaM.size() ? TestoCoefficiente(c.gammaM[i - 1]) : QString());
    bloccoCoefficienti_ = false;
    // With the flag cleared, the complete set is published to CalcoloInCorso once.
    PubblicaCoefficienti();
}

void frmNodi::NormativaScelta()
{
    // Changes made by ImpostaCoefficienti or by annulla are ignored.
    if (bloccoCoefficienti_)
        return;
    const Normativa nuova = NormativaMostrata();
    const Coefficienti attuali = CalcoloInCorso::Istanza().coefficienti();
    // Choosing the code that is already in force does nothing.
    if (nuova == attuali.normativa)
        return;
    // annulla puts the combo back to the code in force, under the flag so that this handler is not
    // re-entered.
    auto annulla = [&] {
        bloccoCoefficienti_ = true;
        cmbNormativa->setCurrentText(Normative::Nome(attuali.normativa));
        bloccoCoefficienti_ = false;
    };
    // The check and the confirmation happen only when there are registered joints; otherwise the
    // switch is applied without asking.
    if (CalcoloInCorso::Istanza().HaNodiRegistrati() && ModuloTrevon::GenVerNodi) {
        // A timber type the new code's table has no γM for cannot be verified under it.
        Coefficienti prova = Coefficienti::Predefiniti(nuova);
        for (int n = 1; n <= ModuloTrevon::GenVerNodi->Nodi->Count(); ++n) {
            const clsNodo& nodo = *ModuloTrevon::GenVerNodi->Nodi->Item(n);
            // Joints with no type are skipped.
            if (nodo.TipoNodo.empty())
                continue;
            // The first joint whose type has no row in the new table stops the switch. The message
            // names that joint's 1-based number, and the combo reverts.
            const QString rifiuto = TipologiaSenzaRiga(DatiNodo::DaNodo(nodo, CalcoloInCorso::Istanza().tipologie()), prova);
            if (!rifiuto.isEmpty()) {
                ModuloTrevon::MsgBox(QStringLiteral("Nodo N.%1: ").arg(n) + rifiuto, ModuloTrevon::Pulsanti::OK,
                                     ModuloTrevon::Icona::Critica, QStringLiteral("Normativa"));
                annulla();
                return;
            }
        }
        // Any answer other than Sì reverts the combo.
        if (ModuloTrevon::MsgBox(QStringLiteral("Adottare la %1 per il Calcolo?\n"
                                                "I coefficienti tornano ai valori della %1 e tutti i Nodi registrati "
                                                "saranno verificati di nuovo.")
                                     .arg(Normative::Titolo(nuova)),
                                 ModuloTrevon::Pulsanti::SiNo, ModuloTrevon::Icona::Domanda,
                                 QStringLiteral("Normativa")) != ModuloTrevon::Risposta::Si) {
            annulla();
            return;
        }
    }
    // All coefficients go back to the new code's defaults; only the service class is carried over.
    // ImpostaCoefficienti then publishes the result.
    Coefficienti c = Coefficienti::Predefiniti(nuova);
    c.classeServizio = attuali.classeServizio;
    ImpostaCoefficienti(c);
}

void frmNodi::ColonnaGammaMScelta()
{
    if (bloccoCoefficienti_)
        return;
    // The boxes are read first, so edited kmod values survive; only γM is replaced by the defaults
    // for the chosen column.
    Coefficienti c = LeggiCoefficienti();
    c.gammaM = Coefficienti::GammaMPredefiniti(c.normativa, c.colonnaGammaM);
    ImpostaCoefficienti(c);
}

void frmNodi::MostraCalcoloAperto()
{
    // The opened calculation is shown from joint 1.
    NodoCorrente = ModuloTrevon::GenVerNodi->Nodi->Item(1);
    MostraNodo(1);
    // Bars whose material now reads differently in the archive show the values they were
    // registered with (the saved ones, bit for bit).
    for (int k = 1; k <= NodoCorrente->Asta->Count() && k <= NumAste; ++k) {
        const MaterialeAsta registrato =
            MaterialeAsta::DaAsta(*NodoCorrente->Asta->Item(k), CalcoloInCorso::Istanza().tipologie());
        // Only bars whose displayed material differs from the registered one are replaced.
        if (MaterialeMostrato(k) != registrato)
            MostraMateriale(LstMatAsta[static_cast<std::size_t>(k)], registrato);
    }
    // A joint with a type is treated as registered. It opens on the second tab with its type list
    // locked; otherwise it opens on the first tab with the list unlocked.
    const bool registrato = !NodoCorrente->TipoNodo.empty();
    SSTab1->setCurrentIndex(registrato ? 1 : 0);
    ListaTipiAbilitata(!registrato);
    // A freshly opened calculation counts as unmodified, so Command8 starts disabled.
    ModifNodo = 0;
    Command8->setEnabled(false);
}
