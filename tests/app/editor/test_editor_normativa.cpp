// The code of a calculation in the editor: NTC 2018 for a new one, the question before a
// change re-verifies the joints, and the joint's load-duration class.
#include "GestioneProva.h"

#include "calcolo/CalcoloInCorso.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <cstdlib>

#include <gtest/gtest.h>

TEST_F(GestioneTest, ANewEditorIsAnNtc2018CalculationWithItsTables)
{
    // A second editor is built here beside the fixture's f; the checks below read what building it
    // leaves in the shared CalcoloInCorso instance and in its own widgets, so they describe a
    // fresh NTC 2018 calculation.
    frmNodi nuovo;
    EXPECT_EQ(nuovo.cmbNormativa->currentText(), QStringLiteral("NTC 2018"));
    EXPECT_EQ(CalcoloInCorso::Istanza().coefficienti(), Coefficienti::Predefiniti(Normativa::NTC2018));
    EXPECT_TRUE(nuovo.windowTitle().endsWith(QStringLiteral("NTC 2018 \u2013 DM 17/01/2018")));
    EXPECT_TRUE(nuovo.lblTitolo->text().contains(QStringLiteral("(NTC 2018 \u2013 DM 17/01/2018)")));
    // Table cells are looked up by object name with the index in parentheses. The same pointer is
    // read again after the column switch, so the test also checks that the switch rewrites this
    // widget's text in place.
    auto* cella = nuovo.findChild<QLineEdit*>(QStringLiteral("txtCoefMat(3)"));
    ASSERT_NE(cella, nullptr);
    EXPECT_EQ(cella->text(), QStringLiteral("1,45")) << "the CLT row";
    // Row 7 is shown in the new NTC 2018 editor but hidden in the fixture's f, which is still an
    // NTC 2008 calculation with six rows.
    EXPECT_FALSE(nuovo.findChild<QLineEdit*>(QStringLiteral("txtCoefMat(7)"))->isHidden());
    EXPECT_TRUE(f->findChild<QLineEdit*>(QStringLiteral("txtCoefMat(7)"))->isHidden()) << "NTC 2008 has six rows";
    // The cell for class 1 and duration 5 reads 1,10, the kmod the next test expects for an
    // instantaneous class.
    EXPECT_EQ(nuovo.findChild<QLineEdit*>(QStringLiteral("txtKmod(1,5)"))->text(), QStringLiteral("1,10"));
    // Column B: its own γM values.
    nuovo.cmbColonnaGammaM->setCurrentIndex(1);
    EXPECT_EQ(cella->text(), QStringLiteral("1,35"));
    EXPECT_EQ(CalcoloInCorso::Istanza().coefficienti().colonnaGammaM, 'B');
}

TEST_F(GestioneTest, ChangingTheCodeAsksThenVerifiesTheJointsAgain)
{
    // Registering the tie-rafter joint under NTC 2008 gives the baseline report that a refused
    // change must leave byte for byte.
    CatenaPuntone();
    f->Command8->click();
    ASSERT_TRUE(Presi().empty());
    const QString relazione2008 = Relazione();

    // No: nothing changes.
    avvisi.Rispondi(ModuloTrevon::Risposta::No);
    f->cmbNormativa->setCurrentText(QStringLiteral("NTC 2018"));
    std::vector<ModuloTrevon::Avviso> presi = Presi();
    ASSERT_EQ(presi.size(), 1u);
    EXPECT_TRUE(presi[0].testo.startsWith(QStringLiteral("Adottare la NTC 2018 \u2013 DM 17/01/2018 per il Calcolo?")));
    // Answering No puts the combo back to NTC 2008, and the report is left exactly as it was.
    EXPECT_EQ(f->cmbNormativa->currentText(), QStringLiteral("NTC 2008"));
    EXPECT_EQ(Relazione(), relazione2008);

    // Yes: the report is the NTC 2018 one.
    avvisi.Rispondi(ModuloTrevon::Risposta::Si);
    f->cmbNormativa->setCurrentText(QStringLiteral("NTC 2018"));
    // Answering Yes still leaves exactly one box, the question itself, so re-verifying the joints
    // raises no further message.
    ASSERT_EQ(Presi().size(), 1u);
    EXPECT_EQ(CalcoloInCorso::Istanza().coefficienti().normativa, Normativa::NTC2018);
    const QString r = Relazione();
    EXPECT_TRUE(r.startsWith(QStringLiteral(" VERIFICA NODO N.1   (NTC 2018 \u2013 DM 17/01/2018)\n"))) << r.toStdString();
    // Worked numbers: tv = 3 cm is shown as 30,00 mm, and h = 200 mm gives h/4 = 50 mm, the limit
    // the report picks because γ = 30° ≤ 50°.
    EXPECT_TRUE(r.contains(QStringLiteral(" Profondità Intaglio: tv = 30,00 mm  \u2264  tv,max = 50,00 mm  (h/4, \u03b3 = 30,00\u00b0 \u2264 50\u00b0; h = 200,00 mm)")))
        << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral(" Classe di Durata del Carico: Permanente\n Kmod= 0,60\n")));
    // 8·tv = 8 × 3 cm = 24 cm; Lv = 20 cm is below that, so Lv itself is the effective length.
    EXPECT_TRUE(r.contains(QStringLiteral(" lv,ef = Lv = 20,00 cm  (non supera 8\u00b7tv = 24,00 cm)")));

    // The joint's load-duration class: instantaneous actions, kmod 1,10.
    f->cmbDurataCarico->setCurrentText(QStringLiteral("Istantanea"));
    // A new duration counts as an edit of the joint (ModifNodo 1). The report changes only after
    // "Registra" is clicked again.
    EXPECT_EQ(f->ModifNodo, 1);
    f->Command8->click();
    ASSERT_TRUE(Presi().empty());
    EXPECT_TRUE(Relazione().contains(QStringLiteral(" Classe di Durata del Carico: Istantanea\n Kmod= 1,10\n")))
        << Relazione().toStdString();
    // The class is stored per joint in CalcoloInCorso, not only in the combo.
    EXPECT_EQ(CalcoloInCorso::Istanza().durate().Di(Nodo(1)), DurataCarico::Istantanea);
}

// Each kmod box stands on the line of its service class and under its load-duration heading.
TEST_F(EditorTest, KmodBoxesLineUpWithTheirClassAndDuration)
{
    // A fixed size and a pass of the event loop let the layout place the widgets before their
    // geometry is read.
    f->resize(1200, 860);
    f->SSTab1->setCurrentIndex(2);
    QApplication::processEvents();
    // Centres are mapped to the editor's coordinates so that widgets with different parents can be
    // compared.
    auto centro = [this](QWidget* w) { return w->mapTo(f.get(), w->rect().center()); };
    for (int i = 1; i <= 3; ++i) {
        auto* classe = f->findChild<QLabel*>(QStringLiteral("lblClasseKmod(%1)").arg(i));
        ASSERT_NE(classe, nullptr) << i;
        EXPECT_LE(std::abs(centro(classe).y() - centro(f->txtCoefCar[static_cast<std::size_t>(i)]).y()), 2) << i;
        // Durations start at 2 because column 1 (Permanente) is the txtCoefCar box itself, as the
        // heading check below uses. Boxes on one row must match exactly, while labels get a few
        // pixels of slack.
        for (int d = 2; d <= DurataCarico::Istantanea; ++d)
            EXPECT_EQ(centro(f->txtKmod[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)]).y(),
                      centro(f->txtCoefCar[static_cast<std::size_t>(i)]).y());
    }
    for (int d = DurataCarico::Permanente; d <= DurataCarico::Istantanea; ++d) {
        auto* durata = f->findChild<QLabel*>(QStringLiteral("lblDurataKmod(%1)").arg(d));
        ASSERT_NE(durata, nullptr) << d;
        QWidget* box = d == DurataCarico::Permanente ? static_cast<QWidget*>(f->txtCoefCar[1])
                                                      : f->txtKmod[1][static_cast<std::size_t>(d)];
        EXPECT_LE(std::abs(centro(durata).x() - centro(box).x()), 3) << d;
    }
}

// A new joint starts from the load-duration class of the joint before it (it reset to
// "Permanente"); the proposal is not an edit, and registering keeps it.
TEST_F(GestioneTest, ANewJointStartsFromThePreviousJointsLoadDuration)
{
    CatenaPuntone();
    // The class is chosen before registering, so joint 1 is stored with Breve durata.
    f->cmbDurataCarico->setCurrentText(QStringLiteral("Breve durata"));
    ASSERT_EQ(f->cmbDurataCarico->currentText(), QStringLiteral("Breve durata"));
    f->Command8->click();
    ASSERT_TRUE(Presi().empty());
    f->Command3->click();
    ASSERT_TRUE(Presi().empty());
    ASSERT_EQ(Totale(), 2);
    // The new joint proposes the previous joint's class, yet ModifNodo stays 0, so the proposal
    // alone does not count as an edit.
    EXPECT_EQ(f->cmbDurataCarico->currentText(), QStringLiteral("Breve durata"));
    EXPECT_EQ(f->ModifNodo, 0);
    CatenaPuntone();
    f->Command8->click();
    ASSERT_TRUE(Presi().empty());
    // The value read for joint 2 is 4, which the message names as Breve durata.
    EXPECT_EQ(CalcoloInCorso::Istanza().durate().Di(Nodo(2)), 4) << "Breve durata, class 4";

    // From joint 1 shown, the new joint 3 follows joint 2, the one before it.
    f->cmbDurataCarico->setCurrentText(QStringLiteral("Media durata"));
    f->Command8->click();
    // Joint 1 keeps Breve durata. Because joint 3 then proposes Media durata, the proposal must
    // come from joint 2 and not from the joint on screen.
    f->Command4->click();
    ASSERT_TRUE(Presi().empty());
    ASSERT_EQ(f->lblNodoCorrente->text(), QStringLiteral("1"));
    f->Command3->click();
    ASSERT_TRUE(Presi().empty());
    EXPECT_EQ(f->cmbDurataCarico->currentText(), QStringLiteral("Media durata"));
}
