// The work cycle in the main window: the start window's place, "Avvia" opening the editor
// inside the main window, the library's messages, closing the editor, "Chiudi".
#include "AvvisiProva.h"

#include "editor/frmNodi.h"
#include "shell/GestioneNodi.h"
#include "shell/ModuloTrevon.h"
#include "shell/frmMain.h"
#include "shell/frmTipoVer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <vector>

using namespace ModuloTrevon;

namespace {

// QLabel has no click(), so a press and a release at the centre are sent synchronously with
// sendEvent; the release reports no button held, as after a real click.
void Clicca(QWidget* w)
{
    const QPoint p = w->rect().center();
    QMouseEvent premi(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &premi);
    QMouseEvent rilascia(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &rilascia);
}

// processEvents does not carry out deletions posted with deleteLater, so the second call runs
// them; after it, a QPointer to a closed window reads null.
void Elabora()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each test gets a fresh main window; the global register outlives windows, so TearDown releases
// it and the next test starts with none.
class CicloDiLavoro : public ::testing::Test {
protected:
    void SetUp() override
    {
        principale = new frmMain;
        // Closing the main window destroys it and the QPointer then reads null, which the Chiudi
        // test checks and uses to decide whether to rebuild the window.
        principale->setAttribute(Qt::WA_DeleteOnClose);
        principale->resize(1000, 700);
        principale->show();
        Elabora();
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so this is harmless when the test has already
        // closed the window.
        delete principale.data();
        RilasciaGestioneNodi();
        Elabora();
    }

    // The start window lives in an MDI frame, and its parent widget is that QMdiSubWindow.
    QMdiSubWindow* cornice() const { return qobject_cast<QMdiSubWindow*>(principale->TipoVer()->parentWidget()); }
    QLabel* etichetta(const char* nome) const { return principale->TipoVer()->findChild<QLabel*>(nome); }

    QPointer<frmMain> principale;
};

}  // namespace

TEST_F(CicloDiLavoro, StartWindowSitsAtTheBottomCentreWithoutACloseBox)
{
    QMdiSubWindow* c = cornice();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->windowFlags() & Qt::WindowCloseButtonHint);
    // Two sizes show the frame moves on resize: x is half the free width, so a client 1000 wide
    // with a frame 400 wide gives x = 300, and y lines the frame's bottom up with the client's.
    for (const QSize misura : {QSize(1000, 700), QSize(760, 560)}) {
        principale->resize(misura);
        Elabora();
        const QSize cliente = principale->AreaFinestre()->viewport()->size();
        EXPECT_EQ(c->x(), (cliente.width() - c->width()) / 2) << misura.width();
        EXPECT_EQ(c->y(), cliente.height() - c->height()) << misura.width();
    }
}

TEST_F(CicloDiLavoro, AvviaOpensTheEditorInsideAndClosingItBringsTheStartWindowBack)
{
    AvvisiProva avvisi;
    EXPECT_EQ(GenVerNodi, nullptr);
    // "Label1" acts as Avvia; the register exists only once it has been clicked.
    Clicca(etichetta("Label1"));
    Elabora();
    ASSERT_NE(GenVerNodi, nullptr);
    // The new register holds one joint, which becomes the current joint, and the start window
    // hides while the editor is open.
    EXPECT_EQ(GenVerNodi->Nodi->Count(), 1);
    EXPECT_EQ(NodoCorrente, GenVerNodi->Nodi->Item(1));
    EXPECT_FALSE(cornice()->isVisible());

    QPointer<frmNodi> editor = EditorAperto();
    ASSERT_NE(editor, nullptr);
    auto* corniceEditor = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
    ASSERT_NE(corniceEditor, nullptr) << "the editor is a child window of the main window";
    EXPECT_TRUE(principale->AreaFinestre()->subWindowList().contains(corniceEditor));
    EXPECT_TRUE(editor->isVisible());

    // The register speaks through MsgBox: beep first when it asks, OK, no icon, its own title.
    GenVerNodi->ModificaAsta(1, 3, clsAsta{});
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    EXPECT_EQ(avvisi.ricevuti[0].avviso.testo,
              QStringLiteral("L'asta N.3 appartenenete al nodo N.1 non risulta registrata"));
    EXPECT_EQ(avvisi.ricevuti[0].avviso.titolo, QStringLiteral("QOR_TRVSL10"));
    EXPECT_EQ(avvisi.ricevuti[0].avviso.icona, Icona::Nessuna);
    EXPECT_EQ(avvisi.ricevuti[0].avviso.pulsanti, Pulsanti::OK);
    EXPECT_EQ(avvisi.ricevuti[0].beepPrima, 1);
    avvisi.ricevuti.clear();

    editor->Command3->click();   // a second joint: the untouched first one asks nothing
    ASSERT_TRUE(avvisi.ricevuti.empty());
    ASSERT_EQ(GenVerNodi->Nodi->Count(), 2);

    corniceEditor->close();   // the window's close box
    Elabora();
    EXPECT_TRUE(editor.isNull());
    // Once the editor's frame is destroyed, only the start window's frame is left in the area.
    EXPECT_TRUE(principale->AreaFinestre()->subWindowList().size() == 1);
    EXPECT_TRUE(cornice()->isVisible());
    EXPECT_EQ(NodoCorrente, nullptr);
    ASSERT_NE(GenVerNodi, nullptr);
    EXPECT_EQ(GenVerNodi->Nodi->Count(), 2) << "the register stays until the next Avvia";

    // Avvia again replaces the register: the two joints give way to a single joint with no type,
    // the editor's total reads 1, and no question is asked about the old joints.
    Clicca(etichetta("Label1"));
    Elabora();
    EXPECT_EQ(GenVerNodi->Nodi->Count(), 1);
    EXPECT_EQ(GenVerNodi->Nodi->Item(1)->TipoNodo, "");
    ASSERT_NE(EditorAperto(), nullptr);
    EXPECT_EQ(EditorAperto()->lblNodiTot->text(), QStringLiteral("1"));
    EXPECT_TRUE(avvisi.ricevuti.empty());
}

// A 1366 x 768 screen less a 40-pixel panel and a window frame's title bar: the editor,
// maximised or as it opens, keeps every command in view on each tab; what does not fit
// scrolls within the tab.
TEST_F(CicloDiLavoro, TheEditorKeepsEveryCommandInViewOnA1366x768Screen)
{
    AvvisiProva avvisi;
    // 768 − 40 − 30 = 698 pixels of height for the main window, 1366 wide.
    principale->resize(1366, 768 - 40 - 30);
    Elabora();
    Clicca(etichetta("Label1"));
    Elabora();
    frmNodi* editor = EditorAperto();
    ASSERT_NE(editor, nullptr);
    auto* corniceEditor = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
    ASSERT_NE(corniceEditor, nullptr);
    // MDI frames are placed in the viewport's coordinates, so the frame's geometry and each
    // button's mapped rectangle are compared in the same system.
    QWidget* area = principale->AreaFinestre()->viewport();
    const std::vector<QAbstractButton*> comandi = {
        editor->Command3, editor->Command6, editor->cmdApriCalcolo, editor->cmdRecenti, editor->cmdSalvaCalcolo,
        editor->cmdDatiProgetto, editor->Command1, editor->Command7, editor->Command8, editor->Command9,
        editor->Command4, editor->Command5};
    const std::vector<QAbstractButton*> relazione = {editor->cmdStampaRelazione, editor->cmdEsportaPdf,
                                                     editor->cmdRelazioneCompleta};
    for (const bool massimizzato : {false, true}) {
        SCOPED_TRACE(massimizzato ? "maximised" : "as it opens");
        if (massimizzato)
            corniceEditor->showMaximized();
        Elabora();
        EXPECT_TRUE(area->rect().contains(corniceEditor->geometry()))
            << corniceEditor->width() << " x " << corniceEditor->height();
        for (int scheda = 0; scheda < editor->SSTab1->count(); ++scheda) {
            SCOPED_TRACE(editor->SSTab1->tabText(scheda).toStdString());
            editor->SSTab1->setCurrentIndex(scheda);
            Elabora();
            std::vector<QAbstractButton*> attesi = comandi;
            // The second tab also holds the three report buttons.
            if (scheda == 1)
                attesi.insert(attesi.end(), relazione.begin(), relazione.end());
            for (QAbstractButton* b : attesi) {
                const QRect r(b->mapTo(area, QPoint(0, 0)), b->size());
                EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
                // A button must lie inside both the visible area and the editor's frame; one cut
                // off by the frame's edge or pushed outside the window fails.
                EXPECT_TRUE(area->rect().contains(r) && corniceEditor->geometry().contains(r))
                    << b->objectName().toStdString() << " at " << r.x() << "," << r.y() << " " << r.width() << " x "
                    << r.height();
            }
        }
    }
    EXPECT_TRUE(avvisi.ricevuti.empty());
}

TEST_F(CicloDiLavoro, ChiudiReleasesTheCalculationAndClosesTheMainWindow)
{
    struct Caso {
        const char* caso;
        bool daEtichetta;   // "Chiudi", otherwise any other close of the start window
    };
    // The first case destroys the main window, so the second case rebuilds it by calling SetUp
    // again.
    for (const Caso c : {Caso{"Chiudi", true}, Caso{"closing the start window", false}}) {
        SCOPED_TRACE(c.caso);
        if (!principale) {
            SetUp();
        }
        AvvisiProva avvisi;
        Clicca(etichetta("Label1"));
        Elabora();
        // Command9 leaves the editor: the start window shows again while the register is still
        // held.
        EditorAperto()->Command9->click();
        Elabora();
        ASSERT_NE(GenVerNodi, nullptr);
        ASSERT_TRUE(cornice()->isVisible());

        if (c.daEtichetta)
            Clicca(etichetta("Label2"));
        else
            cornice()->close();
        Elabora();
        EXPECT_EQ(GenVerNodi, nullptr);
        EXPECT_EQ(NodoCorrente, nullptr);
        EXPECT_TRUE(principale.isNull()) << "the main window closed and was destroyed";
        EXPECT_TRUE(avvisi.ricevuti.empty());
    }
}

// Closing the main window with typed edits in the editor asks first; Cancel keeps the program.
TEST_F(CicloDiLavoro, ClosingTheMainWindowAsksForTypedEdits)
{
    AvvisiProva avvisi;
    Clicca(etichetta("Label1"));
    Elabora();
    frmNodi* editor = EditorAperto();
    ASSERT_NE(editor, nullptr);
    // Choosing a type sets ModifNodo, which makes closing ask first.
    editor->cmbTipoNodo->setCurrentIndex(0);   // a type chosen: something to register
    ASSERT_EQ(editor->ModifNodo, 1);

    // Cancel stops the close: a single question is asked, and the window stays alive and visible.
    avvisi.Rispondi(ModuloTrevon::Risposta::Annulla);
    principale->close();
    Elabora();
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    EXPECT_TRUE(avvisi.ricevuti[0].avviso.testo.endsWith(QStringLiteral("Registrare Modifiche prima di chiudere?")));
    avvisi.ricevuti.clear();
    ASSERT_FALSE(principale.isNull());
    EXPECT_TRUE(principale->isVisible());

    // No lets the close go ahead; the check accepts the window either destroyed or merely hidden
    // after the events run.
    avvisi.Rispondi(ModuloTrevon::Risposta::No);
    principale->close();
    Elabora();
    EXPECT_EQ(avvisi.ricevuti.size(), 1u);
    avvisi.ricevuti.clear();
    EXPECT_TRUE(principale.isNull() || !principale->isVisible());
}
