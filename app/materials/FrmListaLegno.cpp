/*
 * Shows the wood materials of the archive in one list window, placed in the main window's MDI area
 * when there is one and otherwise opened as a top-level window. Toolbar buttons hand the shared
 * record set to ModuloSchedaLegno to create, view, edit or delete a sheet. Apri creates the only
 * instance or brings it forward, and Carica reads the stored placement, watches the archive file,
 * queries the rows and lays out the widgets. The grid and the record set share a current row:
 * picking a row moves the set, and a move of the set selects the row. On activation the list
 * re-reads the rows only when the archive's stamp differs from the one taken before the last read,
 * and the placement is saved to QSettings in twips on close.
 */
#include "materials/FrmListaLegno.h"

#include "calcolo/ProprietaMateriali.h"

#include "materials/DatabaseMateriali.h"
#include "materials/DelegatoColonnaLegno.h"
#include "materials/ModelloMateriali.h"
#include "materials/ModuloSchedaLegno.h"
#include "materials/RecordsetMateriali.h"
#include "comune/Avvisi.h"
#include "comune/SelezionaTesto.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <QHBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Every column of Legno is read; Imposta_DataGrid picks each column's format and width from its
// field name, so the grid follows the table's own column order.
const QString SqlLista = QStringLiteral("Select * from Legno ");

// The per-user store of the program's settings (tests redirect it with QSettings::setPath).
QSettings impostazioni()
{
    // Salva and Leggi each build a fresh object on this same store and group, so both see the same
    // keys.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QCoreApplication::organizationName(), QStringLiteral("Trevon-SL"));
}

// A value written by this window or by hand: a point or a comma before the decimals.
bool leggiDecimale(const QString& testo, double& valore)
{
    bool ok = false;
    // Only the comma is replaced: " 1234,5 " becomes "1234.5" and reads 1234.5, while "1.234,5"
    // becomes "1.234.5" and fails.
    valore = QString(testo).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // A non-finite result is refused, so it never reaches the twips conversions.
    return ok && std::isfinite(valore);
}

}  // namespace

QPointer<FrmListaLegno>& FrmListaLegno::istanza()
{
    // The guarded pointer turns null when the window is deleted on close, so Istanza then returns
    // nullptr and Apri builds a new list.
    static QPointer<FrmListaLegno> f;
    return f;
}

FrmListaLegno* FrmListaLegno::Istanza() { return istanza().data(); }

// The nearest QMdiArea among w's ancestors wins; failing that, the central MDI area of the first
// visible main window among the top-level widgets; nullptr makes Apri open the list as a top-level
// window.
QMdiArea* FrmListaLegno::AreaPer(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* area = qobject_cast<QMdiArea*>(p))
            return area;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* principale = qobject_cast<QMainWindow*>(t); principale && principale->isVisible())
            if (auto* area = qobject_cast<QMdiArea*>(principale->centralWidget()))
                return area;
    return nullptr;
}

FrmListaLegno* FrmListaLegno::Apri(QWidget* vicino)
{
    if (FrmListaLegno* aperta = Istanza()) {
        aperta->MostraDavanti();
        return aperta;
    }
    auto* f = new FrmListaLegno;
    // Registered before Carica runs, so Istanza already finds this window during loading.
    istanza() = f;
    if (QMdiArea* area = AreaPer(vicino)) {
        QMdiSubWindow* cornice = area->addSubWindow(f);
        // Closing the frame deletes it and the list inside it, which clears the pointer held by
        // istanza().
        cornice->setAttribute(Qt::WA_DeleteOnClose);
        cornice->setWindowIcon(f->windowIcon());
        cornice->resize(DimensioneProgettata());
        // The frame is never narrower than the list needs (its own minimum is not the frame's).
        const QMargins bordi = cornice->contentsMargins();
        // Example: a list minimum of 600 with 4-pixel margins on each side gives a frame minimum
        // of 608.
        cornice->setMinimumWidth(f->minimumWidth() + bordi.left() + bordi.right());
        // Only activation of this list's own frame triggers Attivata; using f as the context drops
        // the connection when the list is destroyed.
        connect(area, &QMdiArea::subWindowActivated, f, [f](QMdiSubWindow* w) {
            if (w && w == f->Cornice())
                f->Attivata();
        });
        // Handled once the state change is complete, never in its middle.
        connect(cornice, &QMdiSubWindow::windowStateChanged, f, &FrmListaLegno::Ridimensionata,
                Qt::QueuedConnection);
        // The frame filter keeps geometriaNormale_ current, and the main window filter sees its
        // Close so the placement is saved before the list is destroyed with it.
        cornice->installEventFilter(f);
        if (QWidget* principale = area->window())
            principale->installEventFilter(f);
    } else {
        // Only the size is set here; Carica then moves and resizes the window from the stored
        // placement.
        f->resize(DimensioneProgettata());
    }
    // Called after addSubWindow, so Cornice() is set and the stored placement is applied to the
    // frame, not to the list inside it.
    f->Carica();
    f->MostraDavanti();
    // Carica set the flag so the activation caused by MostraDavanti skips a second read; clearing
    // it here makes every later activation compare the archive stamp.
    f->appenaCaricata_ = false;
    // Codes as written by Salva_Parametri_Registro_ListaLegname: 1 minimized, 2 maximized,
    // anything else leaves the normal geometry.
    if (f->statoLetto_ == 1)
        (f->Cornice() ? static_cast<QWidget*>(f->Cornice()) : f)->showMinimized();
    else if (f->statoLetto_ == 2)
        (f->Cornice() ? static_cast<QWidget*>(f->Cornice()) : f)->showMaximized();   // then the rule
    return f;
}

// Called by the delayed timer after the watched file changes. It does nothing when no list is
// open, and otherwise it goes through Attivata, which re-reads only if the stamp moved.
void FrmListaLegno::ArchivioCambiato()
{
    if (FrmListaLegno* f = Istanza()) {
        f->appenaCaricata_ = false;
        f->Attivata();
    }
}

// Pixel size of a new window before the stored placement is applied.
QSize FrmListaLegno::DimensioneProgettata() { return {1000, 520}; }

FrmListaLegno::FrmListaLegno(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmListaLegno"));
    setWindowTitle(QString::fromUtf8(Titolo));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon::fromTheme(QStringLiteral("x-office-spreadsheet"),
                                   style()->standardIcon(QStyle::SP_FileDialogDetailedView)));

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(24, 24));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);

    // Falls back to the style's standard pixmap when the icon theme lacks the named icon.
    auto icona = [this](const char* tema, QStyle::StandardPixmap standard) {
        return QIcon::fromTheme(QString::fromLatin1(tema), style()->standardIcon(standard));
    };
    // Each button reports its posizione to Toolbar1_ButtonClick and is appended to pulsanti_.
    auto pulsante = [this](const QIcon& i, const QString& testo, const QString& nome, int posizione) {
        QAction* a = Toolbar1->addAction(i, testo);
        a->setToolTip(testo);
        a->setObjectName(nome);
        connect(a, &QAction::triggered, this, [this, posizione] { Toolbar1_ButtonClick(posizione); });
        pulsanti_ << a;
    };
    // Separators go into pulsanti_ too, so each button's posizione equals its 1-based place in the
    // list: separator 1, new 2, view 3, edit 4, delete 5, separator 6, refresh 7, separator 8,
    // close 9. Pulsante relies on this.
    pulsanti_ << Toolbar1->addSeparator();
    pulsante(icona("document-new", QStyle::SP_FileIcon), QStringLiteral("Nuovo Materiale (LEGNO)"),
             QStringLiteral("NuovoMateriale"), 2);
    pulsante(icona("document-open", QStyle::SP_FileDialogContentsView), QStringLiteral("Visualizza"),
             QStringLiteral("Visualizza"), 3);
    pulsante(icona("document-edit", QStyle::SP_FileDialogDetailedView), QStringLiteral("Modifica"),
             QStringLiteral("Modifica"), 4);
    pulsante(icona("edit-delete", QStyle::SP_TrashIcon), QStringLiteral("Elimina"),
             QStringLiteral("Elimina"), 5);
    pulsanti_ << Toolbar1->addSeparator();
    pulsante(icona("view-refresh", QStyle::SP_BrowserReload), QStringLiteral("Refresh Database"),
             QStringLiteral("RefreshDatabase"), 7);
    pulsanti_ << Toolbar1->addSeparator();
    pulsante(icona("window-close", QStyle::SP_DialogCloseButton), QStringLiteral("Chiudi Elenco"),
             QStringLiteral("ChiudiElenco"), 9);

    // The information line and the filter on a row of their own below the buttons: in the
    // toolbar they went into its overflow menu on a narrow window and could not be reached.
    RigaFiltro = new QWidget(this);
    RigaFiltro->setObjectName(QStringLiteral("RigaFiltro"));
    auto* colonna = new QVBoxLayout(RigaFiltro);
    colonna->setContentsMargins(8, 2, 8, 2);
    colonna->setSpacing(2);
    Text1 = new QLineEdit(RigaFiltro);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFrame(false);
    // Tab never stops on the information line, but a click still lets the user select and copy the
    // path.
    Text1->setFocusPolicy(Qt::ClickFocus);
    Text1->setMinimumWidth(0);
    {
        // The read-only field takes the window's background colour, so it reads as a line of text.
        QPalette p = Text1->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        Text1->setPalette(p);
    }
    colonna->addWidget(Text1);
    auto* riga = new QHBoxLayout;
    riga->setSpacing(6);
    Text2 = new QLabel(QStringLiteral("Filtro:"), RigaFiltro);
    Text2->setObjectName(QStringLiteral("Text2"));
    riga->addWidget(Text2);
    // Both fields are 240 pixels wide where there is room and shrink with the window.
    auto campoFiltro = [this](const QString& nome) {
        auto* campo = new QLineEdit(RigaFiltro);
        campo->setObjectName(nome);
        campo->setMinimumWidth(LarghezzaMinimaFiltro);
        campo->setMaximumWidth(240);
        campo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        campo->setClearButtonEnabled(true);
        return campo;
    };
    Text3 = campoFiltro(QStringLiteral("Text3"));
    Text3->setToolTip(QStringLiteral("Seleziona Materiale la cui Descrizione inizia per ......"));
    riga->addWidget(Text3, 1);
    // The filter finds only the start of a description (and every description starts with
    // "Legno"): the search finds a class or any part of it.
    riga->addSpacing(12);
    lblCerca = new QLabel(QStringLiteral("Cerca:"), RigaFiltro);
    lblCerca->setObjectName(QStringLiteral("lblCerca"));
    riga->addWidget(lblCerca);
    txtCerca = campoFiltro(QStringLiteral("txtCerca"));
    txtCerca->setToolTip(QStringLiteral("Seleziona Materiale la cui Classe o Descrizione contiene il testo "
                                        "(per esempio \"c24\", \"GL24h\", \"lamellare\")"));
    txtCerca->setPlaceholderText(QStringLiteral("classe o descrizione"));
    riga->addWidget(txtCerca, 1);
    riga->addStretch(0);
    colonna->addLayout(riga);
    // Never narrower than the buttons and the filter row need.
    setMinimumWidth(std::max(Toolbar1->sizeHint().width(), RigaFiltro->minimumSizeHint().width()));

    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid1->setAlternatingRowColors(true);
    DataGrid1->setWordWrap(false);
    DataGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font height plus 8 pixels.
    DataGrid1->verticalHeader()->setDefaultSectionSize(DataGrid1->fontMetrics().height() + 8);
    DataGrid1->verticalHeader()->hide();
    DataGrid1->horizontalHeader()->setHighlightSections(false);
    DataGrid1->horizontalHeader()->setStretchLastSection(true);
    modello_ = new ModelloMateriali(this);
    DataGrid1->setModel(modello_);
    // An invalid index becomes -1, which RigaSelezionata ignores.
    connect(DataGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& attuale) { RigaSelezionata(attuale.isValid() ? attuale.row() : -1); });

    connect(Text3, &QLineEdit::textChanged, this, [this] { FiltroCambiato(); });
    connect(txtCerca, &QLineEdit::textChanged, this, [this] { FiltroCambiato(); });
    // With the filter on these children, Escape pressed in any of them closes the list.
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text3), static_cast<QWidget*>(txtCerca),
                       static_cast<QWidget*>(DataGrid1), static_cast<QWidget*>(Toolbar1)})
        w->installEventFilter(this);
}

FrmListaLegno::~FrmListaLegno()
{
    // The model gives up the record set before this window drops its own reference.
    modello_->ImpostaRecordset(nullptr);
    rsLista.reset();
}

QMdiSubWindow* FrmListaLegno::Cornice() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

QAction* FrmListaLegno::Pulsante(int posizione) const
{
    // Positions are 1-based; Pulsante(9) returns pulsanti_.at(8), the close action, and 0 or
    // anything past the end returns nullptr.
    return posizione >= 1 && posizione <= pulsanti_.size() ? pulsanti_.at(posizione - 1) : nullptr;
}

QString FrmListaLegno::InformazioniArchivio()
{
    return QStringLiteral("Archivio: \"") + DatabaseMateriali::PercorsoDatabase.trimmed() +
           QStringLiteral("\"   [ Valori in N/mm², massa volumica (rok) in kg/m³ ]");
}

int FrmListaLegno::twipsInPixelX(double twips) const
{
    // 1440 twips per inch: at 96 dpi, 800 twips give 800 * 96 / 1440 = 53.3, rounded to 53 pixels.
    return static_cast<int>(std::lround(twips * logicalDpiX() / 1440.0));
}

int FrmListaLegno::twipsInPixelY(double twips) const
{
    return static_cast<int>(std::lround(twips * logicalDpiY() / 1440.0));
}

// No rounding on the way back: 53 pixels at 96 dpi give 795 twips.
double FrmListaLegno::pixelInTwipsX(int pixel) const { return pixel * 1440.0 / logicalDpiX(); }

double FrmListaLegno::pixelInTwipsY(int pixel) const { return pixel * 1440.0 / logicalDpiY(); }

void FrmListaLegno::Carica()
{
    // The order matters: placement is read before the query, and the layout runs once the rows
    // exist.
    Text1->setText(InformazioniArchivio());
    Text1->setToolTip(Text1->text());
    // Cursor at the start, so a long path shows its beginning.
    Text1->setCursorPosition(0);
    Leggi_Parametri_Registro_ListaLegname();
    OsservaArchivio();
    Requery_Lista();
    posizionaoggetti();
    appenaCaricata_ = true;
}

void FrmListaLegno::MostraDavanti()
{
    if (QMdiSubWindow* cornice = Cornice()) {
        // A hidden, minimized frame is only shown; a visible minimized one is restored.
        if (cornice->isMinimized() && cornice->isVisible())
            cornice->showNormal();
        else
            cornice->show();
        cornice->raise();
        if (QMdiArea* area = cornice->mdiArea())
            area->setActiveSubWindow(cornice);
    } else {
        show();
        raise();
        activateWindow();
    }
}

void FrmListaLegno::posizionaoggetti()
{
    // Manual layout: toolbar on top, filter row below it, then the grid inset by 100 twips on the
    // left and top, and 200 twips narrower and shorter than what remains (about 7 and 13 pixels at
    // 96 dpi).
    const int altezza = Toolbar1->sizeHint().height();
    Toolbar1->setGeometry(0, 0, width(), altezza);
    const int filtro = RigaFiltro->sizeHint().height();
    RigaFiltro->setGeometry(0, altezza, width(), filtro);
    const int sopra = altezza + filtro;
    DataGrid1->setGeometry(twipsInPixelX(100), sopra + twipsInPixelY(100),
                           std::max(0, width() - twipsInPixelX(200)),
                           std::max(0, height() - sopra - twipsInPixelY(200)));
}

void FrmListaLegno::OsservaArchivio()
{
    // A second Trevon-SL on the same archive may change it: the list follows (a change made
    // meanwhile is never overwritten by a sheet either, it is checked when saving).
    if (!osservatore_) {
        // Watcher and timer are created once; later calls only swap the watched path.
        osservatore_ = new QFileSystemWatcher(this);
        ricaricaRitardata_ = new QTimer(this);
        ricaricaRitardata_->setSingleShot(true);
        ricaricaRitardata_->setInterval(300);
        connect(ricaricaRitardata_, &QTimer::timeout, this, [] { ArchivioCambiato(); });
        connect(osservatore_, &QFileSystemWatcher::fileChanged, this, [this](const QString& file) {
            // A file replaced on disk drops out of the watched list, so it is added again when it
            // exists once more.
            if (!osservatore_->files().contains(file) && QFileInfo::exists(file))
                osservatore_->addPath(file);
            // Restarting the single-shot timer turns a burst of notifications within 300 ms into
            // one ArchivioCambiato.
            ricaricaRitardata_->start();
        });
    }
    // Only the current PercorsoDatabase stays watched after the path changes.
    if (!osservatore_->files().isEmpty())
        osservatore_->removePaths(osservatore_->files());
    if (!DatabaseMateriali::PercorsoDatabase.isEmpty() && QFileInfo::exists(DatabaseMateriali::PercorsoDatabase))
        osservatore_->addPath(DatabaseMateriali::PercorsoDatabase);
}

void FrmListaLegno::Requery_Lista()
{
    QString errText;
    {
        ModuloTrevon::CursoreOccupato occupato;
        // Only this window's reference goes: an open sheet keeps the set it was given.
        rsLista.reset();
        // Taken before reading: a write that lands while the rows are read moves the stamp.
        const DatabaseMateriali::ImprontaArchivio prima = DatabaseMateriali::Impronta();
        DatabaseMateriali::ApriRecordset(rsLista, SqlLista, errText);
        letta_.reset();
        // The stamp is kept only after a read without error and with a non-negative version;
        // otherwise letta_ stays empty and the next Attivata always re-reads.
        if (errText.trimmed().isEmpty() && rsLista && prima.versione >= 0)
            letta_ = prima;
    }
    // The message box appears only after the block has ended and the busy-cursor object is gone.
    if (!errText.trimmed().isEmpty())
        ModuloTrevon::MsgBox(errText);
    // The model is bound first, then the columns are sized from the new set, and then the filter
    // is applied.
    CollegaRecordset();
    Imposta_DataGrid();
    // The filter box keeps its text, so the reloaded list keeps obeying it.
    ApplicaFiltro();
}

void FrmListaLegno::CollegaRecordset()
{
    modello_->ImpostaRecordset(rsLista);
    if (rsLista)
        connect(rsLista.get(), &RecordsetMateriali::posizioneCambiata, this,
                &FrmListaLegno::PosizioneCambiata, Qt::UniqueConnection);
    // Puts the grid's selection on the new set's current position at once.
    PosizioneCambiata();
}

void FrmListaLegno::Imposta_DataGrid()
{
    if (!rsLista)
        return;
    const QStringList campi = rsLista->NomiCampi();
    for (int c = 0; c < campi.size(); ++c) {
        const QString& nome = campi.at(c);
        DelegatoColonnaLegno::Formato formato = DelegatoColonnaLegno::Formato::Decimale;
        // Designed widths in twips: 800 for decimals, 630 for whole numbers, 1000 for Classe, 4000
        // for Descrizione.
        int larghezza = 800;
        if (nome.compare(QStringLiteral("Numero"), Qt::CaseInsensitive) == 0 ||
            nome.compare(ColonneMateriale::Tipologia, Qt::CaseInsensitive) == 0) {   // whole numbers
            formato = DelegatoColonnaLegno::Formato::Numero;
            larghezza = 630;
        } else if (nome.compare(QStringLiteral("Classe"), Qt::CaseInsensitive) == 0) {
            formato = DelegatoColonnaLegno::Formato::Testo;
            larghezza = 1000;
        } else if (nome.compare(QStringLiteral("Descrizione"), Qt::CaseInsensitive) == 0) {
            formato = DelegatoColonnaLegno::Formato::Testo;
            larghezza = 4000;
        }
        const bool descrizione = nome.compare(QStringLiteral("Descrizione"), Qt::CaseInsensitive) == 0;
        auto* attuale = qobject_cast<DelegatoColonnaLegno*>(DataGrid1->itemDelegateForColumn(c));
        // A delegate is replaced only when the column's format changed, and the old one is deleted
        // after the new one is installed.
        if (!attuale || attuale->FormatoColonna() != formato) {
            DataGrid1->setItemDelegateForColumn(c, new DelegatoColonnaLegno(formato, DataGrid1));
            delete attuale;
        }
        // The designed width, widened where this screen's font needs more room for the header
        // or for a value up to 99.999,99.
        const QFontMetrics fm = DataGrid1->fontMetrics();
        const QFontMetrics fmTesta = DataGrid1->horizontalHeader()->fontMetrics();
        // The header's own measure (its style's margins and font): no header text is cut.
        int necessaria = std::max(fmTesta.horizontalAdvance(nome) + 16, DataGrid1->horizontalHeader()->sectionSizeHint(c));
        if (formato == DelegatoColonnaLegno::Formato::Decimale)
            necessaria = std::max(necessaria, fm.horizontalAdvance(QStringLiteral("999.999,99")) + 16);
        // The description as long as the longest of the first rows (not cut when there is room).
        if (descrizione)
            for (int r = 0; r < std::min(rsLista->RecordCount(), 2000); ++r)
                necessaria = std::max(necessaria, fm.horizontalAdvance(rsLista->Valore(r, c).toString()) + 16);
        // The wider of the designed width and the measured need wins.
        DataGrid1->setColumnWidth(c, std::max(twipsInPixelX(larghezza), necessaria));
    }
}

void FrmListaLegno::FiltroCambiato()
{
    // While Text3 is read-only, typing changes nothing in the list.
    if (Text3->isReadOnly())
        return;
    ApplicaFiltro();
}

void FrmListaLegno::ApplicaFiltro()
{
    if (!rsLista)
        return;
    DataGrid1->setEnabled(false);
    const QString testo = Text3->text();
    const QString ridotto = testo.trimmed();
    // The record set matches every character literally (apostrophe, "%" and "_" included).
    rsLista->Filtra(ridotto.isEmpty() || ridotto == QStringLiteral("_") ? QString() : testo, txtCerca->text());
    DataGrid1->setEnabled(true);
}

void FrmListaLegno::RigaSelezionata(int riga)
{
    // inSincronia_ is set while PosizioneCambiata moves the grid, so the resulting
    // currentRowChanged does not move the set again.
    if (inSincronia_ || !rsLista || riga < 0 || riga >= rsLista->RecordCount())
        return;
    if (rsLista->Posizione() != riga)
        rsLista->SpostaA(riga);
}

void FrmListaLegno::PosizioneCambiata()
{
    inSincronia_ = true;
    const int riga = rsLista ? rsLista->Posizione() : -1;
    if (rsLista && riga >= 0 && riga < rsLista->RecordCount()) {
        // The current column is kept; with no current index, -1 becomes column 0.
        const int colonna = std::max(0, DataGrid1->currentIndex().column());
        const QModelIndex indice = modello_->index(riga, colonna);
        DataGrid1->selectionModel()->setCurrentIndex(
            indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        DataGrid1->scrollTo(indice);
    } else {
        DataGrid1->selectionModel()->clear();
    }
    inSincronia_ = false;
}

void FrmListaLegno::Attivata()
{
    // Guards against re-entry while Requery_Lista runs, for example when its message box changes
    // activation.
    if (inRicarica_)
        return;
    // The first activation follows the load at once: one reading (and one error box) is enough.
    if (appenaCaricata_) {
        appenaCaricata_ = false;
        posizionaoggetti();
        return;
    }
    posizionaoggetti();
    // Nothing changed since the rows were read: they are shown as they are.
    if (rsLista && letta_ && *letta_ == DatabaseMateriali::Impronta())
        return;
    inRicarica_ = true;
    QVariant segnalibro;
    // A bookmark is taken only when there are rows, and it is restored after the re-read so the
    // same material stays selected.
    if (rsLista && rsLista->RecordCount() > 0)
        segnalibro = rsLista->Bookmark();
    Requery_Lista();
    if (rsLista && segnalibro.isValid() && !segnalibro.isNull())
        rsLista->SetBookmark(segnalibro);
    inRicarica_ = false;
}

void FrmListaLegno::Toolbar1_ButtonClick(int posizione)
{
    // Sheets open in the list's own MDI area, or with a null area when the list is top-level.
    QMdiArea* area = Cornice() ? Cornice()->mdiArea() : nullptr;
    switch (posizione) {
    case 2: ModuloSchedaLegno::NuovaSchedaLegno(rsLista, area); break;
    case 3: ModuloSchedaLegno::VisualizzaSchedaLegno(rsLista, area); break;
    case 4: ModuloSchedaLegno::ModificaSchedaLegno(rsLista, area); break;
    case 5: ModuloSchedaLegno::EliminaSchedaLegno(rsLista, area); break;
    case 7: Requery_Lista(); break;
    case 9:
        if (QMdiSubWindow* cornice = Cornice())
            cornice->close();
        else
            close();
        break;
    // Positions 1, 6 and 8 are separators and never fire.
    default: break;   // separators
    }
}

void FrmListaLegno::Salva_Parametri_Registro_ListaLegname()
{
    const QWidget* w = Cornice() ? static_cast<QWidget*>(Cornice()) : this;
    // Same codes that Leggi_Parametri_Registro_ListaLegname and Apri read back.
    const int stato = w->isMinimized() ? 1 : w->isMaximized() ? 2 : 0;
    // A minimized or maximized window saves its last normal geometry, as tracked by eventFilter,
    // so reopening it restores a usable size.
    const QRect g = (stato == 0 || !geometriaNormale_.isValid()) ? w->geometry() : geometriaNormale_;
    QSettings s = impostazioni();
    s.beginGroup(QString::fromLatin1(GruppoImpostazioni));
    auto scrivi = [&s](const char* chiave, double twips) {
        // Stored as text through float and read back by leggiDecimale.
        s.setValue(QString::fromLatin1(chiave), QString::number(static_cast<float>(twips)));
    };
    s.setValue(QStringLiteral("Windowstate"), QString::number(stato));
    scrivi("Top", pixelInTwipsY(g.y()));
    scrivi("Left", pixelInTwipsX(g.x()));
    scrivi("Width", pixelInTwipsX(g.width()));
    scrivi("Height", pixelInTwipsY(g.height()));
    s.endGroup();
    s.sync();
}

void FrmListaLegno::Leggi_Parametri_Registro_ListaLegname()
{
    QSettings s = impostazioni();
    s.beginGroup(QString::fromLatin1(GruppoImpostazioni));
    auto leggi = [&s](const char* chiave) { return s.value(QString::fromLatin1(chiave), QString()).toString(); };
    QWidget* w = Cornice() ? static_cast<QWidget*>(Cornice()) : this;

    bool ok = false;
    // An unreadable state leaves statoLetto_ as it was.
    const short stato = leggi("Windowstate").trimmed().toShort(&ok);
    if (ok)
        statoLetto_ = stato;
    QRect g = w->geometry();
    double valore = 0;
    if (leggiDecimale(leggi("Top"), valore))
        g.moveTop(twipsInPixelY(valore));
    if (leggiDecimale(leggi("Left"), valore))
        g.moveLeft(twipsInPixelX(valore));
    // A window never shrinks below a usable size, whatever the store holds.
    if (leggiDecimale(leggi("Width"), valore))
        g.setWidth(std::max({160, w->minimumWidth(), twipsInPixelX(valore)}));
    if (leggiDecimale(leggi("Height"), valore))
        g.setHeight(std::max(120, twipsInPixelY(valore)));
    s.endGroup();
    // Within the place the window lives in: a stored size larger than the screen (or the main
    // window's area) is cut to it, and the window stays reachable.
    QRect spazio;
    if (QMdiSubWindow* cornice = Cornice(); cornice && cornice->mdiArea())
        spazio = QRect(QPoint(0, 0), cornice->mdiArea()->viewport()->size());
    else if (const QScreen* schermo = w->screen())
        spazio = schermo->availableGeometry();
    if (spazio.isValid()) {
        g.setWidth(std::min(g.width(), spazio.width()));
        g.setHeight(std::min(g.height(), spazio.height()));
        // The width is cut to the space first, so the clamp bounds stay ordered. Example: a space
        // from 0 to 999, width 400 and left 800 give left 600, with the right edge at 999.
        g.moveLeft(std::clamp(g.left(), spazio.left(), spazio.right() - g.width() + 1));
        g.moveTop(std::clamp(g.top(), spazio.top(), spazio.bottom() - g.height() + 1));
    }
    w->setGeometry(g);
    // Normal geometry starts from what was read, for saving while still minimized or maximized.
    geometriaNormale_ = g;
}

void FrmListaLegno::Ridimensionata()
{
    // showNormal and setGeometry produce new state and resize events, and the guard ignores the
    // calls they cause meanwhile.
    if (inRidimensionamento_)
        return;
    QMdiSubWindow* cornice = Cornice();
    // A maximized frame is turned back to normal, set to fill the viewport from 0,0, so it keeps
    // full size in a normal state.
    if (cornice && cornice->isMaximized()) {
        inRidimensionamento_ = true;
        cornice->showNormal();
        if (QMdiArea* area = cornice->mdiArea())
            cornice->setGeometry(0, 0, area->viewport()->width(), area->viewport()->height());
        inRidimensionamento_ = false;
    }
    posizionaoggetti();
}

void FrmListaLegno::closeEvent(QCloseEvent* evento)
{
    Salva_Parametri_Registro_ListaLegname();
    // Marks the placement as saved, so the main window's Close does not save it again.
    salvato_ = true;
    evento->accept();
}

void FrmListaLegno::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        Toolbar1_ButtonClick(9);
        return;
    }
    QWidget::keyPressEvent(evento);
}

void FrmListaLegno::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    posizionaoggetti();
    // A maximized frame resized with the main window goes through the same rule once the event is
    // complete.
    if (Cornice() && Cornice()->isMaximized())
        QMetaObject::invokeMethod(this, &FrmListaLegno::Ridimensionata, Qt::QueuedConnection);
}

void FrmListaLegno::changeEvent(QEvent* evento)
{
    // A top-level list (no main window) reloads when it becomes the active window.
    if (evento->type() == QEvent::ActivationChange && !Cornice() && isActiveWindow())
        Attivata();
    QWidget::changeEvent(evento);
}

bool FrmListaLegno::eventFilter(QObject* oggetto, QEvent* evento)
{
    QMdiSubWindow* cornice = Cornice();
    if (cornice && oggetto == cornice) {
        if ((evento->type() == QEvent::Move || evento->type() == QEvent::Resize) &&
            !cornice->isMinimized() && !cornice->isMaximized())
            geometriaNormale_ = cornice->geometry();
        // false lets the frame and the main window handle their events normally.
        return false;
    }
    if (cornice && cornice->mdiArea() && oggetto == cornice->mdiArea()->window()) {
        // Program end: the list is destroyed with the main window, its place is kept first.
        if (evento->type() == QEvent::Close && !salvato_)
            Salva_Parametri_Registro_ListaLegname();
        return false;
    }
    if (evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        Toolbar1_ButtonClick(9);
        // Escape is consumed here so it does not reach the child as well.
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}
