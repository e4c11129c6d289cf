// The composer and the two common sections: coefficients and bar parameters.
#include "NodiEsempio.h"
#include "RunsAttesi.h"

#include "report/RelazioneComune.h"
#include "report/RelazioneDenteSemplice.h"
#include "report/RelazioneRiepilogo.h"
#include "report/SuperficieQTextEdit.h"

#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace RunsAttesi;
using NodiEsempio::CoefficientiProva;

namespace {

// Splits at each newline; text that ends in "\n" leaves an empty last entry, which the line counts
// below rely on.
QStringList Righe(const QString& testo)
{
    return testo.split(QLatin1Char('\n'));
}

TEST(CreaRelVerNodi, ClearsAndWritesTitleAndTypeThenTheStepJointSection)
{
    const auto nodo = NodiEsempio::CatenaPuntone(true);
    CoefficientiProva coef;

    // The step-joint section is recorded on its own first, so the composer's output can be checked
    // as three heading runs followed by exactly those runs.
    SuperficieRegistrata sezione;
    Relazione::creaRelVerNodiCapriataDenteSemplice(sezione, *nodo, coef);
    ASSERT_FALSE(sezione.Runs().empty());

    SuperficieRegistrata box;
    box.Sottolineato(true);   // left over from an earlier composition
    box.Accoda(QStringLiteral("vecchio testo"));
    Relazione::CreaRelVerNodi(box, *nodo, QStringLiteral("7"), coef);

    // Exactly one clearing, and neither the leftover text nor its format appears in the expected
    // runs: what the box held before the call does not reach the new report.
    EXPECT_EQ(box.Cancellazioni(), 1);
    const Runs testa = {
        T(" VERIFICA NODO N.7\n"),
        C(" "),
        U("Tipologia Nodo:          Catena Puntone a Dente Semplice\n"),
    };
    EXPECT_EQ(box.Runs(), testa + sezione.Runs());
}

TEST(CreaRelVerNodi, OtherTypesGetOnlyTitleAndTypeLine)
{
    // Besides an empty type and a different type, the lower-case spelling of the step-joint type
    // also gets only the heading, so the section is chosen by the exact type text, case included.
    for (const char* tipo : {"", "Puntone Saetta a Doppio Dente", "catena puntone a dente semplice"}) {
        const auto nodo = NodiEsempio::NodoVuoto(tipo, 2);
        CoefficientiProva coef;
        SuperficieRegistrata box;
        Relazione::CreaRelVerNodi(box, *nodo, QStringLiteral("12"), coef);
        const Runs attesi = {
            T(" VERIFICA NODO N.12\n"),
            C(" "),
            U((std::string("Tipologia Nodo:          ") + tipo + "\n").c_str()),
        };
        EXPECT_EQ(box.Runs(), attesi) << tipo;
        // No material description was requested, so these types never read a bar's γM.
        EXPECT_TRUE(coef.descrizioniRichieste.isEmpty()) << tipo;
    }
}

TEST(CreaRelVerNodi, JointWithoutBarsStopsWithTheErrorAndKeepsTheRunsWritten)
{
    // With this type and no bars the call throws std::out_of_range part way through; the runs
    // written up to the failing lookup of bar 1 stay on the surface.
    const auto nodo = NodiEsempio::NodoVuoto("Monaco Saette a Dente Semplice", 0);
    CoefficientiProva coef;
    SuperficieRegistrata box;
    EXPECT_THROW(Relazione::CreaRelVerNodi(box, *nodo, QStringLiteral("1"), coef),
                 std::out_of_range);
    ASSERT_FALSE(box.Runs().empty());
    EXPECT_EQ(box.Runs().front(), T(" VERIFICA NODO N.1\n"));
    EXPECT_EQ(box.Runs().back(), S("g"));   // γM needs bar 1
}

TEST(CreaRelValNorm, WritesServiceClassKmodAndGammaMOfBarOne)
{
    const auto nodo = NodiEsempio::CatenaPuntone(false);
    CoefficientiProva coef;
    // Values chosen to appear verbatim: 0.6 prints as "0,60" and 1.45 as "1,45", with two decimals
    // and a comma.
    coef.classe = QStringLiteral("2: U>85% x  poche settimane");
    coef.kmod = 0.6f;
    coef.gammaM = 1.45f;
    SuperficieRegistrata box;
    Relazione::CreaRelValNorm(box, *nodo, coef);
    const Runs attesi = {
        C(" "),
        U("Coefficienti Normativi:\n"),
        C(" Classe di Servizio: 2: U>85% x  poche settimane"),
        C("\n"),
        C(" Kmod= 0,60\n"),
        C(" "),
        S("g"),
        C("M  = 1,45\n"),
        C("\n"),
    };
    EXPECT_EQ(box.Runs(), attesi);
    // The test double records each material description whose γM was requested, here bar 1's and
    // then bar 2's.
    EXPECT_EQ(coef.descrizioniRichieste, QStringList({"Legno Massiccio C30", "Legno Massiccio C24"}))
        << "the γM of every bar is looked at: one line when they agree";
}

// Bars of different timber types: each bar's γM, the one its design strengths used.
TEST(CreaRelValNorm, StatesTheGammaMOfEachBarWhenTheyDiffer)
{
    const auto nodo = NodiEsempio::CatenaPuntone(false);
    // Bar 2 becomes glulam, so with default coefficients the two bars' γM differ: 1,50 for bar 1
    // and 1,45 for bar 2.
    nodo->Asta->Item(2)->DescrizioneMateriale = "Legno Lamellare GL24h";
    Coefficienti c;
    SuperficieRegistrata box;
    Relazione::CreaRelValNorm(box, *nodo, CoefficientiCalcolo(c));
    const Runs& r = box.Runs();
    // Nine runs at least, so the last seven exist; the first of those seven goes unchecked, and
    // the six after it must be one γM line per bar, each with its bar number, then the closing
    // blank line.
    ASSERT_GE(r.size(), 9u);
    const Runs coda(r.end() - 7, r.end());
    const Runs attesi = {
        S("g"), C("M  = 1,50  Asta N. 1\n"), C(" "), S("g"), C("M  = 1,45  Asta N. 2\n"), C("\n"),
    };
    EXPECT_EQ(Runs(coda.begin() + 1, coda.end()), attesi);
}

TEST(CreaRelValNorm, RendersAsOnAnItalianSystem)
{
    const auto nodo = NodiEsempio::CatenaPuntone(false);
    CoefficientiProva coef;   // kmod 0.6, γM 1.5
    QTextEdit editor;
    // A real QTextEdit is used, so the check is on the final text, where the "g" run reads as γ
    // and decimals use a comma.
    SuperficieQTextEdit box(&editor);
    Relazione::CreaRelValNorm(box, *nodo, coef);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral(u" Coefficienti Normativi:\n"
                                                   u" Classe di Servizio: 1: T=20°C  U<65%\n"
                                                   u" Kmod= 0,60\n"
                                                   u" γM  = 1,50\n"
                                                   u"\n"));
}

// A coefficient typed apart from its code's table names the table's value beside it; the
// table's own values print as they always did.
TEST(CreaRelValNorm, ACoefficientApartFromItsTableNamesTheTablesValue)
{
    // Each case gives a code, a load duration, one edit to that code's default coefficients and
    // the exact kmod and γM lines expected.
    struct Caso {
        const char* caso;
        Normativa normativa;
        int durata;
        std::function<void(Coefficienti&)> modifica;
        const char16_t* kmod;
        const char16_t* gammaM;
    };
    // The first case leaves the NTC 2018 defaults untouched and prints no bracket; each other case
    // changes one value, e.g. instantaneous kmod from 1,10 to 1,00, which prints as "1,00   (Tab.
    // 4.4.IV: 1,10)".
    const Caso casi[] = {
        {"NTC 2018 tables", Normativa::NTC2018, DurataCarico::Istantanea, [](Coefficienti&) {}, u" Kmod= 1,10\n",
         u" γM  = 1,50\n"},
        {"NTC 2018 former instantaneous kmod", Normativa::NTC2018, DurataCarico::Istantanea,
         [](Coefficienti& c) { c.kmod[0][4] = 1.00f; }, u" Kmod= 1,00   (Tab. 4.4.IV: 1,10)\n", u" γM  = 1,50\n"},
        {"NTC 2008 solid timber γM", Normativa::NTC2008, DurataCarico::Permanente,
         [](Coefficienti& c) { c.gammaM[0] = 1.40f; }, u" Kmod= 0,60\n", u" γM  = 1,40   (Tab. 4.4.III: 1,50)\n"},
        {"NTC 2008 permanent kmod", Normativa::NTC2008, DurataCarico::Permanente,
         [](Coefficienti& c) { c.kmod[0][0] = 0.65f; }, u" Kmod= 0,65   (Tab. 4.4.IV: 0,60)\n", u" γM  = 1,50\n"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.caso);
        const auto nodo = NodiEsempio::CatenaPuntone(false);
        Coefficienti c = Coefficienti::Predefiniti(k.normativa);
        k.modifica(c);
        DurateCarico durate;
        // The duration set on the joint decides which kmod the section prints, so each case edits
        // the entry its own duration reads.
        durate.Imposta(nodo, k.durata);
        QTextEdit editor;
        SuperficieQTextEdit box(&editor);
        Relazione::CreaRelValNorm(box, *nodo, CoefficientiCalcolo(c, {}, durate));
        const QString testo = editor.toPlainText();
        // contains rather than equality: only the two coefficient lines are under test here.
        EXPECT_TRUE(testo.contains(QString::fromUtf16(k.kmod))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QString::fromUtf16(k.gammaM))) << testo.toStdString();
    }
}

TEST(CreaRelParamAste, WritesFiveLinesPerBar)
{
    const auto nodo = NodiEsempio::CatenaPuntone(false);
    SuperficieRegistrata box;
    Relazione::CreaRelParamAste(box, *nodo);
    // Each bar writes eight runs over five lines: size and material one run each, then three
    // strength lines split into a characteristic run and a design run.
    const Runs attesi = {
        C(" "),
        U("Aste Collegate:\n"),
        C(" Asta N. 1  B=10,00cm. x H=20,00cm.\n"),
        C("            Materiale: Legno Massiccio C30\n"),
        C("            fc0k =30,00N/mmq     "), C("fc0d =12,00N/mmq\n"),
        C("            fc90k= 6,25N/mmq     "), C("fc90d= 2,50N/mmq\n"),
        C("            fvk  = 6,00N/mmq     "), C("fvd  = 2,40N/mmq\n"),
        C(" Asta N. 2  B=10,00cm. x H=20,00cm.\n"),
        C("            Materiale: Legno Massiccio C24\n"),
        C("            fc0k =21,00N/mmq     "), C("fc0d = 8,40N/mmq\n"),
        C("            fc90k= 2,50N/mmq     "), C("fc90d= 1,00N/mmq\n"),
        C("            fvk  = 4,00N/mmq     "), C("fvd  = 1,60N/mmq\n"),
        C("\n"),
    };
    EXPECT_EQ(box.Runs(), attesi);
}

TEST(CreaRelParamAste, RendersBarLinesAsOnAnItalianSystem)
{
    // A bare bar with only its sizes and three strengths set: every unset value prints as 0,00.
    clsNodo nodo;
    auto asta = std::make_shared<clsAsta>();
    asta->Base = 10;
    asta->Altezza = 20;
    asta->Res_Fc0k = 21;
    asta->Res_Fc0d = 9.69f;
    // 123.456 rounds to "123,46", six characters, so it fills its field with no leading space,
    // while 9.69 is padded to " 9,69".
    asta->Res_Fvd = 123.456f;
    nodo.Asta->Add(asta);
    QTextEdit editor;
    SuperficieQTextEdit box(&editor);
    Relazione::CreaRelParamAste(box, nodo);
    const QStringList righe = Righe(editor.toPlainText());
    // Eight entries: the heading, the bar's five lines, then two empty ones, since the last
    // strength line and the closing "\n" each end in a newline.
    ASSERT_EQ(righe.size(), 8);
    EXPECT_EQ(righe[0], QStringLiteral(" Aste Collegate:"));
    EXPECT_EQ(righe[1], QStringLiteral(" Asta N. 1  B=10,00cm. x H=20,00cm."));
    EXPECT_EQ(righe[2], QStringLiteral("            Materiale: "));   // empty description
    EXPECT_EQ(righe[3], QStringLiteral("            fc0k =21,00N/mmq     fc0d = 9,69N/mmq"));
    EXPECT_EQ(righe[4], QStringLiteral("            fc90k= 0,00N/mmq     fc90d= 0,00N/mmq"));
    EXPECT_EQ(righe[5], QStringLiteral("            fvk  = 0,00N/mmq     fvd  =123,46N/mmq"));
    EXPECT_EQ(righe[6], QString());
    EXPECT_EQ(righe[7], QString());
}

TEST(CreaRelParamAste, NumbersTwelveBarsInTwoColumns)
{
    const auto nodo = NodiEsempio::NodoVuoto("Puntone Saetta a Dente Semplice", 12);
    SuperficieRegistrata box;
    Relazione::CreaRelParamAste(box, *nodo);
    QStringList numeri;
    for (const QString& riga : Righe(box.Testo()))
        if (riga.startsWith(QStringLiteral(" Asta N.")))
            numeri << riga.mid(8, 2);
    EXPECT_EQ(numeri, (QStringList{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10",
                                   "11", "12"}));
    // Two heading runs, eight per bar and one closing run: 2 + 12 × 8 + 1 = 99, so bars 10 to 12,
    // with their wider numbers, add no extra run.
    EXPECT_EQ(box.Runs().size(), 2u + 12u * 8u + 1u);
}

}

// A 1 MB description froze the window for minutes (one unbroken line is laid out in quadratic
// time): the report shows a prefix of it, the bar keeps the whole text.
TEST(CreaRelParamAste, AHugeDescriptionShowsAPrefixAndRendersAtOnce)
{
    const auto nodo = NodiEsempio::CatenaPuntone(false);
    // Bar 1 gets a one-million-character description with no line break.
    nodo->Asta->Item(1)->DescrizioneMateriale = std::string(1000000, 'x');
    SuperficieRegistrata box;
    Relazione::CreaRelParamAste(box, *nodo);
    QString testo;
    for (const RunTesto& r : box.Runs())
        testo += r.testo;
    // The report keeps the first 200 characters, followed by an ellipsis and the newline.
    EXPECT_TRUE(testo.contains(QStringLiteral("Materiale: ") + QString(200, QLatin1Char('x')) + QStringLiteral("\u2026\n")));
    // The whole report stays under 5000 characters, so no other part of the description slips into
    // any run.
    EXPECT_LT(testo.size(), 5000);
    // The cut applies only to the report; the bar's own text keeps all 1000000 characters.
    EXPECT_EQ(nodo->Asta->Item(1)->DescrizioneMateriale.size(), 1000000u);
}

// The cover prints every line of the notes, whole: it used to keep the first 12 and cut each
// at 200 characters, with no mark.
TEST(CreaRelCopertina, PrintsEveryLineOfTheNotesWhole)
{
    DatiProgetto progetto;
    progetto.progetto = QStringLiteral("Fienile");
    QStringList note;
    // Sixteen notes, the last over 300 characters long: more than 12 lines, and one line longer
    // than 200 characters.
    for (int i = 1; i <= 15; ++i)
        note << QStringLiteral("Nota numero %1").arg(i);
    note << QString(300, QLatin1Char('x')) + QStringLiteral(" fine");
    progetto.note = note.join(QLatin1Char('\n'));
    // The notes must fit the project's limit, so anything missing from the cover comes from the
    // cover and not from that limit.
    ASSERT_LE(progetto.note.size(), DatiProgetto::MassimoNote);
    SuperficieRegistrata box;
    Relazione::CreaRelCopertina(box, progetto, CoefficientiProva(), {}, QDate(2026, 1, 2));
    const QStringList righe = box.Testo().split(QLatin1Char('\n'));
    // The search starts at the " Note:" line, and each note must come after the last one found,
    // which checks order and completeness together; a note that is not found fails without moving
    // the start.
    int da = static_cast<int>(righe.indexOf(QStringLiteral(" Note:")));
    ASSERT_GE(da, 0);
    for (const QString& n : note) {
        const int i = static_cast<int>(righe.indexOf(QStringLiteral(" ") + n, da));
        EXPECT_GT(i, da) << n.toStdString();
        da = std::max(da, i);
    }
}
