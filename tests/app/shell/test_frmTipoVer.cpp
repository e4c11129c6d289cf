// Start window: hover colours of the label-buttons, banner frames, the two buttons, banner click.
#include "shell/BannerTrevon.h"
#include "DisegnoBanner.h"
#include "comune/DocumentiTrevon.h"
#include "shell/ModuloTrevon.h"
#include "shell/frmTipoVer.h"

#include <QCoreApplication>
#include <QFile>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QTemporaryDir>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// Fixture that builds and shows a fresh frmTipoVer for each test. Its helpers find children by
// object name and send synthetic mouse events straight to a widget through sendEvent, so the tests
// need no real pointer and no running event loop.
class StartWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Any message box raised during a test counts as a failure, but it still answers OK so the
        // code under test carries on and the later checks still run.
        ModuloTrevon::ImpostaRisponditore([](const ModuloTrevon::Avviso& a) {
            ADD_FAILURE() << "unexpected message box: " << a.testo.toStdString();
            return ModuloTrevon::Risposta::OK;
        });
        // The window is shown here because it reads the banner frames when first shown, not when
        // it is built. Without this, fotogramma() would find empty pixmaps.
        finestra.show();
    }
    // Clearing the responder keeps this fixture's failing handler from reaching tests that don't
    // use the fixture.
    void TearDown() override { ModuloTrevon::ImpostaRisponditore({}); }

    template <class T = QLabel>
    T* controllo(const char* nome) {
        // findChild searches recursively, so it also finds labels nested inside Picture2. A
        // missing name is only reported, and null is still returned, so a caller that dereferences
        // the result must assert on it first.
        T* c = finestra.findChild<T*>(nome);
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    // Hover state is read from the palette's Window role.
    static QColor sfondo(QLabel* l) { return l->palette().color(QPalette::Window); }

    static void muovi(QWidget* w, QPoint p) {
        // Both button arguments are NoButton, so this is a plain move with nothing held down.
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    static void muovi(QWidget* w) { muovi(w, w->rect().center()); }
    // Presses at the centre and releases at rilascio. The value (-1,-1) means release where
    // pressed; any other point, such as (-20,-20), models a press dragged off the widget before
    // release.
    static void clicca(QWidget* w, Qt::MouseButton tasto = Qt::LeftButton, QPoint rilascio = {-1, -1}) {
        const QPoint p = w->rect().center();
        const QPoint r = rilascio == QPoint(-1, -1) ? p : rilascio;
        QMouseEvent premi(QEvent::MouseButtonPress, p, w->mapToGlobal(p), tasto, tasto, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &premi);
        QMouseEvent rilascia(QEvent::MouseButtonRelease, r, w->mapToGlobal(r), tasto, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &rilascia);
    }
    QImage immagineBanner() { return controllo("Picture1")->pixmap().toImage(); }
    QImage fotogramma(int i) {
        // The frames live in hidden labels named PicBase(1) to PicBase(15). The banner is compared
        // with them by image content, not by pixmap identity.
        return finestra.findChild<QLabel*>(QString("PicBase(%1)").arg(i))->pixmap().toImage();
    }

    frmTipoVer finestra;
};

// Checks the initial state: both captions blue with white text inside the Picture2 panel, a 300×60
// banner, a 500 ms timer already running, and fifteen hidden holders each already holding a 300×60
// pixmap.
TEST_F(StartWindow, ControlsCarryTheirNamesAndStartBlueWithWhiteText) {
    QLabel* avvia = controllo("Label1");
    QLabel* chiudi = controllo("Label2");
    ASSERT_TRUE(avvia && chiudi);
    EXPECT_EQ(avvia->text(), "Avvia");
    EXPECT_EQ(chiudi->text(), "Chiudi");
    for (QLabel* l : {avvia, chiudi}) {
        EXPECT_EQ(sfondo(l), QColor(0, 0, 255)) << l->objectName().toStdString();
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(l->parentWidget(), controllo<QWidget>("Picture2"));
    }
    EXPECT_EQ(controllo("Picture1")->size(), QSize(300, 60));
    auto* timer = controllo<QTimer>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_TRUE(timer->isActive());
    for (int i = 1; i <= 15; ++i) {
        auto* base = finestra.findChild<QLabel*>(QString("PicBase(%1)").arg(i));
        ASSERT_NE(base, nullptr) << i;
        EXPECT_TRUE(base->isHidden()) << i;
        EXPECT_EQ(base->pixmap().size(), QSize(300, 60)) << i;
    }
}

TEST_F(StartWindow, HoverColoursFollowTheRegionUnderTheMouse) {
    const QColor B(0, 0, 255), Y(255, 255, 0);
    struct Caso {
        const char* nome;
        const char* prima;     // region the mouse was over before (nullptr: none)
        const char* regione;   // region it moves over now
        QColor avvia, chiudi;
    };
    // The cases encode an asymmetry. Entering Avvia from Chiudi leaves Chiudi yellow, so both are
    // yellow. Entering Chiudi resets Avvia to blue. The banner and the gap in the panel reset
    // both.
    const Caso casi[] = {
        {"over Avvia from rest", nullptr, "Label1", Y, B},
        {"over Avvia leaves a yellow Chiudi alone", "Label2", "Label1", Y, Y},
        {"over Chiudi from rest", nullptr, "Label2", B, Y},
        {"over Chiudi resets Avvia", "Label1", "Label2", B, Y},
        {"over the banner after Avvia", "Label1", "Picture1", B, B},
        {"over the banner after Chiudi", "Label2", "Picture1", B, B},
        {"over the panel after Avvia", "Label1", "Picture2", B, B},
        {"over the panel after Chiudi", "Label2", "Picture2", B, B},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Hovering the banner first turns both labels blue, so every case starts from the same
        // state whatever the previous case left behind.
        muovi(controllo<QWidget>("Picture1"));   // start from both blue
        if (c.prima)
            muovi(controllo<QWidget>(c.prima));
        QWidget* w = controllo<QWidget>(c.regione);
        // on the panel, a point in the gap between the two labels
        muovi(w, std::string(c.regione) == "Picture2" ? QPoint(150, 20) : w->rect().center());
        EXPECT_EQ(sfondo(controllo("Label1")), c.avvia);
        EXPECT_EQ(sfondo(controllo("Label2")), c.chiudi);
        // The caption stays readable: white on blue, dark on yellow.
        for (const char* nome : {"Label1", "Label2"}) {
            const QPalette p = controllo(nome)->palette();
            const QColor testo = p.color(QPalette::WindowText);
            const QColor fondo = p.color(QPalette::Window);
            // qGray gives a 0–255 luminance. White text on blue is 255 against 39, a gap of 216.
            // Yellow is 215, so text on yellow passes only if its grey value is below 95.
            EXPECT_GT(std::abs(qGray(testo.rgb()) - qGray(fondo.rgb())), 120) << nome;
        }
    }
}

// Guards the point used above: if (150,20) fell on a label, the panel cases would be testing a
// label hover instead.
TEST_F(StartWindow, PanelPointBetweenTheLabelsIsOutsideBoth) {
    QWidget* pannello = controllo<QWidget>("Picture2");
    const QPoint tra(150, 20);
    EXPECT_EQ(pannello->childAt(tra), nullptr);
}

// Calls the timer slot directly instead of waiting. Each tick adds one to Contatore and shows that
// frame, wrapping after 15 by (tick-1)%15+1. Tick 11 gives 11, tick 16 gives 1, tick 30 gives 15
// and tick 31 gives 1.
TEST_F(StartWindow, BannerShowsTheFrameOfTheCounter) {
    EXPECT_EQ(finestra.Contatore(), 0);
    for (int tick = 1; tick <= 11; ++tick)
        finestra.Timer1_Timer();
    EXPECT_EQ(finestra.Contatore(), 11);
    EXPECT_EQ(immagineBanner(), fotogramma(11));
    // All frames differ, so this check rules out a banner that lags one tick behind the counter.
    EXPECT_NE(immagineBanner(), fotogramma(10));

    for (int tick = 12; tick <= 16; ++tick)
        finestra.Timer1_Timer();
    EXPECT_EQ(finestra.Contatore(), 1);
    EXPECT_EQ(immagineBanner(), fotogramma(1));

    for (int tick = 17; tick <= 45; ++tick) {
        finestra.Timer1_Timer();
        const int atteso = (tick - 1) % 15 + 1;
        ASSERT_EQ(finestra.Contatore(), atteso) << "tick " << tick;
        ASSERT_EQ(immagineBanner(), fotogramma(atteso)) << "tick " << tick;
    }
}

// Waits in real time for two ticks, about 1 s at 500 ms. Events are processed in slices of up to
// 100 ms, and the single-shot limite ends the loop after 3 s if the timer never fires.
TEST_F(StartWindow, RealTimerAdvancesTheBanner) {
    QTimer limite;
    limite.setSingleShot(true);
    limite.start(3000);
    while (finestra.Contatore() < 2 && limite.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_GE(finestra.Contatore(), 2);
}

// The signal must fire while the window is still visible. Afterwards the window is hidden and the
// hovered Avvia is back to blue, so it isn't yellow when the window returns.
TEST_F(StartWindow, AvviaEmitsTurnsBlueAndHides) {
    int avvii = 0, chiusure = 0;
    bool visibileNelSegnale = false;
    QObject::connect(&finestra, &frmTipoVer::avviaRichiesto, [&] {
        ++avvii;
        visibileNelSegnale = finestra.isVisible();
    });
    QObject::connect(&finestra, &frmTipoVer::chiudiRichiesto, [&] { ++chiusure; });

    muovi(controllo("Label1"));
    ASSERT_EQ(sfondo(controllo("Label1")), QColor(255, 255, 0));
    clicca(controllo("Label1"));
    EXPECT_EQ(avvii, 1);
    EXPECT_EQ(chiusure, 0);
    EXPECT_TRUE(visibileNelSegnale);
    EXPECT_EQ(sfondo(controllo("Label1")), QColor(0, 0, 255));
    EXPECT_TRUE(finestra.isHidden());

    finestra.show();   // the editor shows it again when it closes; a second start works too
    clicca(controllo("Label1"));
    EXPECT_EQ(avvii, 2);
    EXPECT_TRUE(finestra.isHidden());
}

// Inside an MDI area, checks the visibility of both the QMdiSubWindow frame and the inner widget
// after Avvia. It then checks that calling show() on the inner widget alone restores both.
TEST(StartWindowInMdi, AvviaHidesTheSubWindowAndShowBringsItBack) {
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    // The subwindow takes ownership of the widget once it is added, so it is not deleted here.
    auto* finestra = new frmTipoVer;
    QMdiSubWindow* cornice = area.addSubWindow(finestra);
    cornice->show();
    ASSERT_TRUE(finestra->isVisible());

    auto* avvia = finestra->findChild<QLabel*>("Label1");
    const QPoint p = avvia->rect().center();
    QMouseEvent premi(QEvent::MouseButtonPress, p, avvia->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent rilascia(QEvent::MouseButtonRelease, p, avvia->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(avvia, &premi);
    QCoreApplication::sendEvent(avvia, &rilascia);
    EXPECT_FALSE(cornice->isVisible()) << "an empty frame would stay in the main window";
    EXPECT_FALSE(finestra->isVisible());

    finestra->show();
    EXPECT_TRUE(cornice->isVisible());
    EXPECT_TRUE(finestra->isVisible());
}

// Chiudi only emits its signal and leaves closing to whoever listens, so the window stays visible.
TEST_F(StartWindow, ChiudiEmitsOnlyItsSignal) {
    int avvii = 0, chiusure = 0;
    QObject::connect(&finestra, &frmTipoVer::avviaRichiesto, [&] { ++avvii; });
    QObject::connect(&finestra, &frmTipoVer::chiudiRichiesto, [&] { ++chiusure; });
    clicca(controllo("Label2"));
    EXPECT_EQ(chiusure, 1);
    EXPECT_EQ(avvii, 0);
    EXPECT_TRUE(finestra.isVisible());
}

// Neither a right click nor a left press released outside the label emits avviaRichiesto, and the
// window stays shown.
TEST_F(StartWindow, OnlyALeftClickReleasedOnTheLabelCounts) {
    int avvii = 0;
    QObject::connect(&finestra, &frmTipoVer::avviaRichiesto, [&] { ++avvii; });
    clicca(controllo("Label1"), Qt::RightButton);
    clicca(controllo("Label1"), Qt::LeftButton, QPoint(-20, -20));   // dragged off before release
    EXPECT_EQ(avvii, 0);
    EXPECT_TRUE(finestra.isVisible());
}

TEST_F(StartWindow, BannerClickOpensTheAboutPage) {
    // A stand-in opener writes the target it was given into a file.
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString registro = cartella.filePath(QStringLiteral("aperto.txt"));
    // With sh -c, the first argument after the script becomes $0, so the log path is $0 and the
    // first argument the opener appends becomes $1, which printf writes without a newline.
    ModuloTrevon::ImpostaApritore(QStringLiteral("/bin/sh"),
                                  {QStringLiteral("-c"), QStringLiteral("printf '%s' \"$1\" > \"$0\""),
                                   registro});
    clicca(controllo("Picture1"));
    // The default opener is restored before any later assertion can fail.
    ModuloTrevon::ImpostaApritore({});
    QFile aperto(registro);
    ASSERT_TRUE(aperto.open(QIODevice::ReadOnly));
    // The file must hold exactly the about-page path, so that path was the first argument passed
    // after the configured ones.
    EXPECT_EQ(QString::fromUtf8(aperto.readAll()), DocumentiTrevon::PercorsoInformazioni());
    EXPECT_TRUE(finestra.isVisible());
}

// The frames the program ships are the ones the drawing gives, fifteen distinct ones; the
// start window reads them when it is first shown, not when it is made.
TEST(BannerFrames, TheShippedFramesAreTheDrawnOnesAndLoadWhenFirstShown) {
    // Valid indices are 1 to NumeroFotogrammi; both neighbours, 0 and 16, give null pixmaps.
    EXPECT_TRUE(BannerTrevon::Fotogramma(0).isNull());
    EXPECT_TRUE(BannerTrevon::Fotogramma(16).isNull());
    QList<QImage> immagini;
    const auto disegnati = DisegnoBanner::Fotogrammi();
    for (int i = 1; i <= BannerTrevon::NumeroFotogrammi; ++i) {
        // Both sides are converted to ARGB32 so they compare pixel by pixel, whatever format each
        // path produced.
        const QImage im = BannerTrevon::Fotogramma(i).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(im.size(), QSize(300, 60)) << i;
        EXPECT_EQ(disegnati[static_cast<std::size_t>(i - 1)].toImage().convertToFormat(QImage::Format_ARGB32), im) << i;
        // Compares each frame with every earlier one: fifteen frames make 105 comparisons.
        for (int j = 0; j < immagini.size(); ++j)
            EXPECT_NE(im, immagini[j]) << "frames " << j + 1 << " and " << i;
        immagini.append(im);
    }
    // A separate window, not the fixture's, so it has not been shown yet.
    frmTipoVer finestra;
    EXPECT_TRUE(finestra.findChild<QLabel*>(QStringLiteral("PicBase(1)"))->pixmap().isNull()) << "not read yet";
    finestra.show();
    // Once shown, the last holder has frame 15, and the banner shows the first frame before any
    // tick.
    EXPECT_EQ(finestra.findChild<QLabel*>(QStringLiteral("PicBase(15)"))->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              immagini.back());
    EXPECT_EQ(finestra.findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              immagini.front());
}

}  // namespace

