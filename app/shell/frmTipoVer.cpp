/*
 * Builds the start window: a banner that cycles through its frames every 500 ms, and a panel with
 * four label-buttons that act as buttons. An event filter on the banner, the panel and the labels
 * highlights the label under the mouse and turns left-button releases into the window's signals,
 * or into opening the information document. Frames are loaded from BannerTrevon once, on the first
 * show or the first timer tick, whichever comes first. Showing or hiding the window keeps its MDI
 * frame in step.
 */
#include "shell/frmTipoVer.h"

#include "shell/BannerTrevon.h"
#include "comune/DocumentiTrevon.h"
#include "shell/ModuloTrevon.h"

#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

const QColor frmTipoVer::ColoreNormale(0x00, 0x00, 0xFF);
const QColor frmTipoVer::ColoreEvidenziato(0xFF, 0xFF, 0x00);

namespace {

constexpr int altezzaPannello = 72;   // px, the panel under the banner: two rows of label-buttons
constexpr int intervalloBanner = 500; // ms

// Each label is 100×24 px; the rows sit at y = 8 and y = 40, so two rows fit in the 72 px panel.
QLabel* pulsanteEtichetta(QWidget* pannello, const char* nome, const QString& testo, int x, int y = 8) {
    auto* etichetta = new QLabel(testo, pannello);
    etichetta->setObjectName(nome);
    etichetta->setGeometry(x, y, 100, 24);
    etichetta->setAlignment(Qt::AlignCenter);
    QFont f = etichetta->font();
    f.setBold(true);
    etichetta->setFont(f);
    etichetta->setAutoFillBackground(true);
    // Without mouse tracking, MouseMove would reach the filter only while a button is held, and
    // hovering would never highlight.
    etichetta->setMouseTracking(true);
    return etichetta;
}

}  // namespace

frmTipoVer::frmTipoVer(QWidget* parent) : QWidget(parent) {
    setObjectName("frmTipoVer");
    setWindowTitle("Trevon-SL");
    // Fixed to the banner width and the banner height plus the panel, matching the two widgets
    // placed below.
    setFixedSize(BannerTrevon::Larghezza, BannerTrevon::Altezza + altezzaPannello);

    // These labels stay hidden and only store the frame pixmaps; the banner copies from them on
    // each tick.
    for (int i = 0; i < BannerTrevon::NumeroFotogrammi; ++i) {
        PicBase_[i] = new QLabel(this);
        PicBase_[i]->setObjectName(QString("PicBase(%1)").arg(i + 1));
        PicBase_[i]->hide();
    }

    Picture1_ = new QLabel(this);
    Picture1_->setObjectName("Picture1");
    Picture1_->setGeometry(0, 0, BannerTrevon::Larghezza, BannerTrevon::Altezza);
    Picture1_->setCursor(Qt::PointingHandCursor);
    Picture1_->setToolTip("Informazioni su Trevon-SL");
    Picture1_->setMouseTracking(true);

    Picture2_ = new QWidget(this);
    Picture2_->setObjectName("Picture2");
    Picture2_->setGeometry(0, BannerTrevon::Altezza, BannerTrevon::Larghezza, altezzaPannello);
    Picture2_->setAutoFillBackground(true);
    QPalette pannello = Picture2_->palette();
    pannello.setColor(QPalette::Window, QColor(0x0B, 0x2A, 0x5B));
    Picture2_->setPalette(pannello);
    Picture2_->setMouseTracking(true);

    // The gap between the labels lets the panel see the mouse when it goes from one to the other.
    Label1_ = pulsanteEtichetta(Picture2_, "Label1", "Avvia", 40);
    Label2_ = pulsanteEtichetta(Picture2_, "Label2", "Chiudi", 160);
    Label3_ = pulsanteEtichetta(Picture2_, "Label3", "Apri Calcolo", 40, 40);
    Label4_ = pulsanteEtichetta(Picture2_, "Label4", "Salva Calcolo", 160, 40);
    for (QLabel* l : {Label1_, Label2_, Label3_, Label4_})
        evidenzia(l, ColoreNormale);

    setMouseTracking(true);
    // The filter on all six widgets lets this window handle their moves and clicks instead of each
    // widget.
    for (QObject* o : {static_cast<QObject*>(Picture1_), static_cast<QObject*>(Picture2_),
                       static_cast<QObject*>(Label1_), static_cast<QObject*>(Label2_),
                       static_cast<QObject*>(Label3_), static_cast<QObject*>(Label4_)})
        o->installEventFilter(this);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName("Timer1");
    Timer1_->setInterval(intervalloBanner);
    connect(Timer1_, &QTimer::timeout, this, &frmTipoVer::Timer1_Timer);
    // The timer starts in the constructor, so it ticks before the first show; each tick loads the
    // frames if needed.
    Timer1_->start();
}

void frmTipoVer::caricaFotogrammi() {
    // The guard makes the frames load only once, however often the window is shown or ticked.
    if (fotogrammiCaricati_)
        return;
    fotogrammiCaricati_ = true;
    for (int i = 0; i < BannerTrevon::NumeroFotogrammi; ++i)
        PicBase_[i]->setPixmap(BannerTrevon::Fotogramma(i + 1));
    // Before any tick the counter is 0 and no frame has been chosen, so the first one is shown;
    // after ticks the current frame is left as is.
    if (contatore_ == 0)
        Picture1_->setPixmap(PicBase_[0]->pixmap());   // until the first tick
}

void frmTipoVer::setVisible(bool visibile) {
    if (visibile)
        caricaFotogrammi();
    QWidget::setVisible(visibile);
    auto* cornice = qobject_cast<QMdiSubWindow*>(parentWidget());
    // The frame is changed only when its state differs from the one requested.
    if (cornice && cornice->isVisible() != visibile)
        cornice->setVisible(visibile);
}

void frmTipoVer::evidenzia(QLabel* etichetta, const QColor& colore) {
    QPalette p = etichetta->palette();
    p.setColor(QPalette::Window, colore);
    // White reads on blue; on yellow the caption turns dark blue, or it could not be read.
    p.setColor(QPalette::WindowText, colore == ColoreEvidenziato ? QColor(0x0B, 0x2A, 0x5B) : QColor(Qt::white));
    etichetta->setPalette(p);
}

bool frmTipoVer::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseMove) {
        // The file label-buttons are yellow only while the mouse is on them.
        evidenzia(Label3_, oggetto == Label3_ ? ColoreEvidenziato : ColoreNormale);
        evidenzia(Label4_, oggetto == Label4_ ? ColoreEvidenziato : ColoreNormale);
        if (oggetto == Label1_) {
            evidenzia(Label1_, ColoreEvidenziato);
        } else if (oggetto == Label2_) {
            evidenzia(Label1_, ColoreNormale);
            evidenzia(Label2_, ColoreEvidenziato);
        } else {   // banner, the panel outside the labels, or a file label-button
            evidenzia(Label1_, ColoreNormale);
            evidenzia(Label2_, ColoreNormale);
        }
        return true;   // a label's move must not reach the panel under it
    }
    if (evento->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(evento);
        auto* controllo = static_cast<QWidget*>(oggetto);
        // A click counts only for the left button released inside the widget, so pressing and
        // dragging off the label cancels it; returning false lets the event go on normally.
        if (mouse->button() != Qt::LeftButton || !controllo->rect().contains(mouse->position().toPoint()))
            return false;
        if (oggetto == Label1_)
            Label1_Click();
        else if (oggetto == Label2_)
            Label2_Click();
        else if (oggetto == Label3_)
            emit apriRichiesto();
        else if (oggetto == Label4_)
            emit salvaRichiesto();
        else if (oggetto == Picture1_)
            Picture1_Click();
        else
            return false;
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}

void frmTipoVer::Label1_Click() {
    emit avviaRichiesto();
    // The highlight is cleared before hiding, so the label is blue when the window is shown again.
    evidenzia(Label1_, ColoreNormale);
    // Hiding goes through the setVisible override, which also hides the MDI frame.
    hide();
}

void frmTipoVer::Label2_Click() {
    emit chiudiRichiesto();
}

void frmTipoVer::Picture1_Click() {
    ModuloTrevon::ApriDocumento(DocumentiTrevon::PercorsoInformazioni());
}

void frmTipoVer::Timer1_Timer() {
    caricaFotogrammi();
    // The counter runs 1..NumeroFotogrammi and wraps: from 0 the first tick gives 1, and with 15
    // frames, 15 goes back to 1; the frame shown is PicBase_[contatore_ - 1].
    contatore_ = contatore_ == BannerTrevon::NumeroFotogrammi ? 1 : contatore_ + 1;
    Picture1_->setPixmap(PicBase_[contatore_ - 1]->pixmap());
}
