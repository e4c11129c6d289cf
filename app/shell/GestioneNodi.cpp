/*
 * Keeps a single node editor and the main window in guarded static pointers, so both read as null
 * once their widget is destroyed. EditorNodi builds the editor lazily and wires it once: an MDI
 * sub-window sized to fit the area, the start window shown again when it closes, save and open
 * requests, a recent-files menu rebuilt on each opening, and a close check. AvviaGestioneNodi runs
 * the start sequence: a new registry, a calculation with no file, then the editor showing a fresh
 * joint. ImpostaFinestraPrincipale must run before the first EditorNodi, or the editor is never
 * placed in the MDI area.
 */
#include "shell/GestioneNodi.h"

#include "editor/frmNodi.h"
#include "shell/GestioneCalcolo.h"
#include "shell/ModuloTrevon.h"
#include "shell/frmMain.h"
#include "shell/frmTipoVer.h"

#include <QLabel>
#include <QMdiArea>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPointer>

namespace ModuloTrevon {

namespace {

// A QPointer clears itself when frmMain is destroyed, so FinestraPrincipale returns null rather
// than a dangling pointer.
QPointer<frmMain>& principale()
{
    static QPointer<frmMain> p;
    return p;
}

// The sub-window deletes itself on close and takes the editor with it; this pointer then reads
// null and the next EditorNodi builds a fresh editor.
QPointer<frmNodi>& editor()
{
    static QPointer<frmNodi> e;
    return e;
}

// The library's own messages: the zero decisive angle, an unregistered bar number.
void AvvisoLibreria(const std::string& testo, bool beep)
{
    if (beep)
        Beep();
    MsgBox(QString::fromStdString(testo), Pulsanti::OK, Icona::Nessuna, QStringLiteral("QOR_TRVSL10"));
}

}  // namespace

void ImpostaFinestraPrincipale(frmMain* finestra) { principale() = finestra; }

frmMain* FinestraPrincipale() { return principale(); }

frmNodi* EditorAperto() { return editor(); }

frmNodi* EditorNodi()
{
    // An existing editor is returned untouched, so the wiring below runs once for each editor
    // instance.
    if (editor())
        return editor();
    auto* nuovo = new frmNodi;
    editor() = nuovo;
    if (frmMain* m = principale()) {
        const QSize progettata = nuovo->size();
        QMdiSubWindow* cornice = m->AreaFinestre()->addSubWindow(nuovo);
        cornice->setAttribute(Qt::WA_DeleteOnClose);
        cornice->move(0, 0);
        // Its designed size, never larger than the area it opens in: a small screen keeps the
        // commands in view.
        const QMargins bordi = cornice->contentsMargins();   // the frame and the title bar
        const QSize cornici(bordi.left() + bordi.right(), bordi.top() + bordi.bottom());
        // Example: a designed size of 800×600 with margins 8+8 and 30+8 gives 816×638; in a
        // 1024×600 viewport the frame becomes 816×600.
        cornice->resize((progettata + cornici).boundedTo(m->AreaFinestre()->viewport()->size()));
        // Uses m as the context object, so the lambda cannot outlive the main window it captures.
        QObject::connect(nuovo, &frmNodi::chiuso, m, [m] {
            if (frmTipoVer* inizio = m->TipoVer())
                inizio->show();
        });
    }
    // With the editor as context, these connections end when the editor is deleted.
    QObject::connect(nuovo, &frmNodi::salvaCalcoloRichiesto, nuovo, [] { SalvaCalcolo(); });
    QObject::connect(nuovo, &frmNodi::apriCalcoloRichiesto, nuovo, [] { ApriCalcolo(); });
    // The recent files, read when the list opens (one deleted since is no longer offered).
    QMenu* recenti = nuovo->menuRecenti;
    QObject::connect(recenti, &QMenu::aboutToShow, recenti, [recenti] {
        recenti->clear();
        const QStringList file = CalcoliRecenti();
        for (int i = 0; i < file.size(); ++i) {
            const QString percorso = file.at(i);
            // Entries are numbered from 1 as keyboard mnemonics and show only the file name; the
            // full path goes in the tooltip and the action data.
            QAction* voce = recenti->addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(QFileInfo(percorso).fileName()));
            voce->setToolTip(QDir::toNativeSeparators(percorso));
            voce->setData(percorso);
            // The path is captured by value, so each entry keeps its own file after the loop moves
            // on.
            QObject::connect(voce, &QAction::triggered, recenti, [percorso] { ApriCalcoloRecente(percorso); });
        }
        if (file.isEmpty())
            recenti->addAction(QStringLiteral("Nessun Calcolo recente"))->setEnabled(false);
    });
    nuovo->ControlloChiusura = [] { return ConsentiChiusuraCalcolo(); };
    return nuovo;
}

std::shared_ptr<clsGenVerNodi> NuovoRegistro()
{
    // The handler is installed before the registry is created, so library messages raised from
    // then on reach the message box.
    CalcoloInCorso::Istanza().ImpostaGestoreAvvisi(AvvisoLibreria);
    return CalcoloInCorso::Istanza().NuovoRegistro();
}

void AvviaGestioneNodi()
{
    // The order matters: the registry must exist before the calculation is reset and before the
    // editor reads GenVerNodi.
    GenVerNodi = NuovoRegistro();
    NuovoCalcoloSenzaFile();
    MostraEditorNodi();
}

void RilasciaGestioneNodi() { CalcoloInCorso::Istanza().Rilascia(); }

void NuovoNodo()
{
    EditorNodi();   // its total follows the calculation's joints
    CalcoloInCorso::Istanza().NuovoNodo();
}

void MostraNodo(std::int16_t n)
{
    frmNodi* f = EditorNodi();
    f->MostraNodo(n);
}

void MostraEditorNodi()
{
    NuovoNodo();
    // Count is read after NuovoNodo has added the joint, so the editor opens on the new last one:
    // with four joints before, it shows joint 5.
    MostraNodo(static_cast<std::int16_t>(GenVerNodi->Nodi->Count()));
    frmNodi* f = EditorNodi();
    f->show();
    // A frame exists only when a main window was set; then it is shown and raised as well, or the
    // editor would stay behind other sub-windows.
    if (auto* cornice = qobject_cast<QMdiSubWindow*>(f->parentWidget())) {
        cornice->show();
        cornice->raise();
        f->setFocus();
    }
    f->activateWindow();
}

}  // namespace ModuloTrevon
