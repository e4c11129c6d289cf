// Joint types: the layout each type gives the editor, section shapes, bar tabs, type pictures.
#include "editor/frmNodi.h"

#include "calcolo/Numeri.h"
#include "calcolo/TipiNodo.h"

#include "calcolo/CalcoloInCorso.h"
#include "comune/ApriDocumento.h"
#include "comune/Avvisi.h"
#include "comune/SelezionaTesto.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include "editor/DisegnoSvg.h"
#include <QTabWidget>

namespace {

// Shown by SchedaAstaSelezionata when the list shows a non-blank type TipoNodo does not know.
const QString tipoNonImplementato =
    QStringLiteral("Il Tipo di nodo selezionato non è ancora implementato nella Classe");

}  // namespace

// The names are read once, at the first call, and the same list is returned after.
const QStringList& frmNodi::TipiNodo()
{
    static const QStringList nomi = TipoNodo::Nomi();
    return nomi;
}

int frmNodi::IndiceTipo(const QString& tipo) { return TipoNodo::Indice(tipo); }

// A type TipoNodo does not know has no bars, so TipoSelezionato leaves the tabs as they were.
int frmNodi::NumeroAsteTipo(const QString& tipo)
{
    const TipoNodo* t = TipoNodo::perNome(tipo);
    return t ? t->NumeroAste() : 0;
}

QString frmNodi::NomeAsta(const QString& tipo, int k)
{
    const TipoNodo* t = TipoNodo::perNome(tipo);
    return t ? t->NomeAsta(k) : QString();
}

bool frmNodi::SchedaDisponibile(int j) const { return j >= 0 && j < SSTab2->count() && SSTab2->isTabEnabled(j); }

int frmNodi::NumeroSchedeDisponibili() const
{
    int n = 0;
    for (int j = 0; j < SSTab2->count(); ++j)
        n += SchedaDisponibile(j) ? 1 : 0;
    return n;
}

// isHidden reads the widget's own shown or hidden state, so the answer does not depend on the
// window being on screen.
bool frmNodi::Mostrato(const QWidget* campo) { return !campo->isHidden(); }

int frmNodi::AstaSelezionata() const { return SSTab2->currentIndex() + 1; }

// Sets ModifNodo, shows the full layout, then narrows it to the type. A blank type disables the
// joint's panels and clears ModifNodo; an unknown non-blank type keeps the full layout and the
// previous picture.
void frmNodi::TipoSelezionato()
{
    ModifNodo = 1;
    const QString t = cmbTipoNodo->currentIndex() >= 0 ? cmbTipoNodo->currentText() : QString();

    // Full layout first; the type then hides what it does not ask for.
    FrameAsta[1]->setEnabled(true);
    Command8->setEnabled(true);
    Command8->setText(QStringLiteral("&Registra Dati e Verifica"));
    ScriviAvvisoRelazione(QStringLiteral("Registrare i Dati del Nodo ed eseguire Verifica"));
    FrameParamNodo->setEnabled(true);
    for (int i = 1; i <= 4; ++i) {
        lblMis[static_cast<std::size_t>(i)]->show();
        txtMis[static_cast<std::size_t>(i)]->show();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lblReaz, lblLapp, txtReaz, txtLapp})
        w->show();
    FrameAsta[0]->setEnabled(true);
    for (int i = 1; i <= NumAste; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        lblNAsta[ii]->show();
        txtNAsta[ii]->show();
        lblAngAsta[ii]->show();
        txtAngAsta[ii]->show();
        // Angles are cleared so a 90 preset for the previous type's vertical bar does not stay.
        txtAngAsta[ii]->clear();
    }
    Text1->clear();

    // k indexes both TipoNodo::Tutti and PicNodo, so the pictures must follow TipoNodo's order.
    const int k = IndiceTipo(t);
    if (t.trimmed().isEmpty()) {
        Disegni->setCurrentWidget(PicTipoNodi);
        FrameParamNodo->setEnabled(false);
        FrameAsta[0]->setEnabled(false);   // bar tabs, material field and panels with it
        Command8->setText(QStringLiteral("Seleziona Tipo Unione"));
        Command8->setEnabled(false);
        ModifNodo = 0;   // a joint without a type has nothing to register
        ScriviAvvisoRelazione(QStringLiteral("Selezionare Tipo di Unione"));
    } else if (k >= 0) {
        const TipoNodo& d = TipoNodo::Tutti()[static_cast<std::size_t>(k)];
        Disegni->setCurrentWidget(PicNodo[static_cast<std::size_t>(k)]);
        Text1->setText(d.NomeAsta(1));
        for (int i = 1; i <= 4; ++i) {
            if (!d.UsaMisura(i)) {
                lblMis[static_cast<std::size_t>(i)]->hide();
                txtMis[static_cast<std::size_t>(i)]->hide();
            } else {
                lblMis[static_cast<std::size_t>(i)]->setText(d.didascalie[static_cast<std::size_t>(i - 1)]);
            }
        }
        if (!d.appoggio) {
            for (QWidget* w : std::initializer_list<QWidget*>{lblReaz, lblLapp, txtReaz, txtLapp})
                w->hide();
        }
        // The type's vertical bar gets a preset angle of 90, only when its number is a bar the
        // editor has.
        if (d.astaVerticale >= 1 && d.astaVerticale <= NumAste)
            txtAngAsta[static_cast<std::size_t>(d.astaVerticale)]->setText(QStringLiteral("90"));
        // The loop stops at the smaller of the type's bars and NumAste; bars past the type's count
        // keep the angle and force fields shown above.
        for (int i = 1; i <= d.NumeroAste() && i <= NumAste; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            if (!d.ChiedeAngolo(i)) {
                lblAngAsta[ii]->hide();
                txtAngAsta[ii]->hide();
            }
            if (!d.ChiedeSforzo(i)) {
                lblNAsta[ii]->hide();
                txtNAsta[ii]->hide();
            }
        }
    }

    // With no bars (a blank or unknown type) the tabs keep their enabled state; with n bars tabs 0
    // to n - 1 are enabled, so n = 2 enables the first two.
    const int n = NumeroAsteTipo(t);
    if (n > 0) {
        // Tab 0 first, so disabling the selected tab cannot move the selection through the
        // other bars (each move would propose materials to them).
        SelezionaScheda(0);
        for (int j = 0; j < SSTab2->count(); ++j)
            SSTab2->setTabEnabled(j, j < n);
    }

    if (!t.trimmed().isEmpty())
        txtMis[1]->setFocus();
}

// A section other than the two known ones leaves captions and fields as they were; the diameter
// label is refreshed in every case.
void frmNodi::SezioneSelezionata(int i)
{
    const auto ii = static_cast<std::size_t>(i);
    ModifNodo = 1;
    Command8->setEnabled(true);
    const QString sezione = ComboAsta[ii]->currentText();
    if (sezione == QStringLiteral("Rettangolare")) {
        lblBase[ii]->setText(QStringLiteral("B (cm)"));
        lblAltezza[ii]->show();
        txtHAsta[ii]->show();
    } else if (sezione == QStringLiteral("Circolare")) {
        // The field holds the radius (stored files rely on it): the caption says so.
        lblBase[ii]->setText(QStringLiteral("R (raggio) [cm]"));
        lblAltezza[ii]->hide();
        txtHAsta[ii]->hide();
    }
    MostraDiametro(i);
}

// Shows twice the radius typed in the base field, 12 for a radius of 6; an unreadable, zero or
// negative radius shows a dash. Hidden for any section but circular.
void frmNodi::MostraDiametro(int i)
{
    const auto ii = static_cast<std::size_t>(i);
    if (ComboAsta[ii]->currentText() != QStringLiteral("Circolare")) {
        lblDiametro[ii]->hide();
        return;
    }
    const std::optional<double> r = Numeri::Leggi(txtBAsta[ii]->text());
    lblDiametro[ii]->setText(QStringLiteral("\u00d8 = ") +
                             (r && *r > 0 ? Numeri::TestoDueDecimali(2.0 * *r) : QStringLiteral("\u2013")) +
                             QStringLiteral(" cm"));
    lblDiametro[ii]->show();
}

// Nothing is done while the form is being built or with no tab selected (-1). A bar's own material
// (1 or more) is shown; otherwise the field is cleared and, from bar 2 on unless senzaProposta_ is
// set, the previous bar's is proposed: bar 3 without one after a bar 2 of material 7 shows 7.
void frmNodi::SchedaAstaSelezionata(int j)
{
    if (inCostruzione_ || j < 0)
        return;
    const int k = j + 1;
    const int n = NumeroMateriale(k);
    if (n >= 1) {
        ImpostaMateriale(QString::number(n), true);
    } else {
        ImpostaMateriale(QString(), false);
        if (k > 1 && !senzaProposta_) {
            const int p = NumeroMateriale(k - 1);
            if (p >= 1)
                ImpostaMateriale(QString::number(p), false);   // proposal: loads bar k's list
        }
    }

    // The bar's name from the type replaces Text1 only when the type has one for this bar; a blank
    // type says nothing.
    const QString tipo = cmbTipoNodo->currentIndex() >= 0 ? cmbTipoNodo->currentText() : QString();
    if (IndiceTipo(tipo) >= 0) {
        const QString nome = NomeAsta(tipo, k);
        if (!nome.isEmpty())
            Text1->setText(nome);
    } else if (!tipo.trimmed().isEmpty()) {
        ModuloTrevon::Beep();
        ModuloTrevon::MsgBox(QStringLiteral("Attenzione!\n") + tipoNonImplementato);
    }
}

void frmNodi::SelezionaScheda(int j)
{
    if (SSTab2->currentIndex() != j)
        SSTab2->setCurrentIndex(j);
}

// k = -1 clears every picture's border; any other value boxes picture k alone.
void frmNodi::EvidenziaImmagine(int k)
{
    for (int i = 0; i < static_cast<int>(ImgTipoUnione.size()); ++i)
        ImgTipoUnione[static_cast<std::size_t>(i)]->setFrameShape(i == k ? QFrame::Box : QFrame::NoFrame);
}

// Returning true consumes the event. Moving over or leaving the picker clears the highlight and
// lets the event go on; over picture k, a move highlights it and a release clears its border and
// selects list entry k, so the pictures follow the list's order.
bool frmNodi::EventoImmagine(QObject* oggetto, QEvent* evento)
{
    if (oggetto == PicTipoNodi) {
        if (evento->type() == QEvent::MouseMove || evento->type() == QEvent::Leave)
            EvidenziaImmagine(-1);
        return false;
    }
    for (int k = 0; k < static_cast<int>(ImgTipoUnione.size()); ++k) {
        if (oggetto != ImgTipoUnione[static_cast<std::size_t>(k)])
            continue;
        if (evento->type() == QEvent::MouseMove) {
            EvidenziaImmagine(k);
            return true;   // not on to the picker, which would clear the border again
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            ImgTipoUnione[static_cast<std::size_t>(k)]->setFrameShape(QFrame::NoFrame);
            cmbTipoNodo->setCurrentIndex(k);   // also while the list is disabled
            return true;
        }
        return false;
    }
    return false;
}
