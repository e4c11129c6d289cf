// An opened calculation registered and verified by the core: every joint of the four types,
// the first refused joint named, every value reopened bit for bit, each bar with its own type.
#include "CalcoliProva.h"

#include "calcolo/AperturaCalcolo.h"
#include "calcolo/NodoVerificato.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <sys/stat.h>
#include <cmath>

namespace {

const float pi = static_cast<float>(4.0 * std::atan(1.0));

// Each call builds a fresh registry whose message callback discards every message, so a test
// starts with no registered joints and ignores what the verification reports.
std::shared_ptr<clsGenVerNodi> Registro()
{
    return std::make_shared<clsGenVerNodi>([](const std::string&, bool) {});
}

TEST(AperturaCalcolo, EveryJointOfTheFourTypesIsRegisteredAndVerified)
{
    FileCalcolo::Calcolo c = CalcoliProva::QuattroTipi();
    // The test expects this joint to be registered as the fifth, with an empty type and no
    // verification run.
    c.nodi.push_back(CalcoliProva::Nodo("", {}));   // added and never registered
    const AperturaCalcolo a = RegistraCalcolo(c, Registro(), c.coefficienti, pi);
    ASSERT_TRUE(a.Accettato()) << a.rifiuto.toStdString();
    // Registry joints are counted from 1, while verifiche is indexed from 0, so joint n is
    // compared with verifiche[n - 1] and c.nodi[n - 1].
    ASSERT_EQ(a.registro->Nodi->Count(), 5);
    for (int n = 1; n <= 4; ++n) {
        const clsNodo& nodo = *a.registro->Nodi->Item(n);
        EXPECT_EQ(nodo.TipoNodo, c.nodi[static_cast<std::size_t>(n - 1)]->TipoNodo);
        EXPECT_TRUE(a.verifiche[static_cast<std::size_t>(n - 1)].eseguita) << n;
        EXPECT_TRUE(Relazione::NodoVerificato(nodo)) << n;
        // A positive tens1 shows that the verification computed a stress for the joint.
        EXPECT_GT(nodo.tens1, 0.0f) << n;
    }
    EXPECT_TRUE(a.registro->Nodi->Item(5)->TipoNodo.empty());
    EXPECT_FALSE(a.verifiche[4].eseguita);
    // The values of the saved record a type does not use are kept as saved.
    EXPECT_EQ(a.registro->Nodi->Item(2)->Lv, c.nodi[1]->Lv);
}

TEST(AperturaCalcolo, TheFirstJointTheValidationRefusesStopsTheRegistration)
{
    FileCalcolo::Calcolo c = CalcoliProva::QuattroTipi();
    c.nodi[2]->tv = 10;   // half the king post's depth
    const AperturaCalcolo a = RegistraCalcolo(c, Registro(), c.coefficienti, pi);
    EXPECT_FALSE(a.Accettato());
    // nodoRifiutato counts from 1, so 3 is c.nodi[2], the joint altered above.
    EXPECT_EQ(a.nodoRifiutato, 3);
    EXPECT_EQ(a.rifiuto, QStringLiteral("La Misura dell'Intaglio tv deve essere MINORE della metà dell'Altezza del Monaco"));
    // The count of 3 means the refused joint stays registered together with the two before it.
    EXPECT_EQ(a.registro->Nodi->Count(), 3) << "joints after the refused one are not read";
}

TEST(AperturaCalcolo, ARefusedVerificationKeepsTheJointRegistered)
{
    FileCalcolo::Calcolo c;
    c.nodi.push_back(CalcoliProva::CatenaPuntone(50));
    c.nodi.front()->Asta->Item(2)->Angolo = 0;   // zero decisive angle: the library refuses
    std::vector<std::string> messaggi;
    // Here the callback collects the texts, so the test can check that exactly one message came
    // from the refused verification.
    const AperturaCalcolo a = RegistraCalcolo(
        c, std::make_shared<clsGenVerNodi>([&](const std::string& t, bool) { messaggi.push_back(t); }), c.coefficienti, pi);
    // Acceptance covers only the validation: a joint whose verification fails still leaves the
    // calculation accepted.
    ASSERT_TRUE(a.Accettato());
    EXPECT_FALSE(a.verifiche[0].eseguita);
    EXPECT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(a.registro->Nodi->Item(1)->TipoNodo, "Catena Puntone a Dente Semplice");
    EXPECT_FALSE(Relazione::NodoVerificato(*a.registro->Nodi->Item(1)));
}

// Opening went through seven-digit texts: 12.345678 reopened as 12.34568 and the results moved.
// Every input value of a reopened calculation is the saved float, bit for bit.
TEST(AperturaCalcolo, EveryValueReopensBitForBit)
{
    // The fixed seed makes the run repeatable. Factors in [1, 1.01) turn round saved values into
    // floats with long decimal tails; for example 12.5 × 1.0037 gives 12.54625.
    std::mt19937 caso(27);
    std::uniform_real_distribution<float> fattore(1.0f, 1.01f);
    FileCalcolo::Calcolo c;
    // There are 400 joints, with i % 4 cycling through the four types, so each type appears 100
    // times. Each iteration builds a fresh QuattroTipi, so no joint is scaled twice.
    for (int i = 0; i < 400; ++i) {
        FileCalcolo::Calcolo q = CalcoliProva::QuattroTipi();
        auto& n = q.nodi[static_cast<std::size_t>(i % 4)];
        for (float clsNodo::*p : {&clsNodo::tv, &clsNodo::Lv})
            n.get()->*p *= fattore(caso);
        for (int k = 1; k <= n->Asta->Count(); ++k) {
            clsAsta& a = *n->Asta->Item(k);
            for (float clsAsta::*p : {&clsAsta::Base, &clsAsta::Altezza, &clsAsta::SforzoAssiale, &clsAsta::Res_Fc0k,
                                      &clsAsta::Res_Fvk, &clsAsta::Res_Fc90k})
                a.*p *= fattore(caso);
            // Angles of exactly 90 are left unchanged; every other angle is scaled.
            if (a.Angolo != 90.0f)
                a.Angolo *= fattore(caso);
            // Base and Altezza were scaled by different factors, so a circular bar gets its height
            // reset to its base.
            if (a.TipoSezione == "Circolare")
                a.Altezza = a.Base;
        }
        c.nodi.push_back(n);
    }
    // The calculation makes a full round trip through the saved bytes before it is registered.
    const FileCalcolo::Lettura letta = FileCalcolo::Leggi(FileCalcolo::Scrivi(c));
    ASSERT_TRUE(letta.calcolo) << letta.errore.toStdString();
    const AperturaCalcolo a = RegistraCalcolo(*letta.calcolo, Registro(), c.coefficienti, pi);
    ASSERT_TRUE(a.Accettato()) << a.nodoRifiutato << ": " << a.rifiuto.toStdString();
    for (std::size_t i = 0; i < c.nodi.size(); ++i) {
        const clsNodo& prima = *c.nodi[i];
        const clsNodo& dopo = *a.registro->Nodi->Item(static_cast<int>(i + 1));
        // ASSERT_EQ on floats demands exact equality, so even a drift of one ulp fails.
        ASSERT_EQ(prima.tv, dopo.tv) << i;
        ASSERT_EQ(prima.Lv, dopo.Lv) << i;
        for (int k = 1; k <= prima.Asta->Count(); ++k) {
            const clsAsta& x = *prima.Asta->Item(k);
            const clsAsta& y = *dopo.Asta->Item(k);
            for (float clsAsta::*p : {&clsAsta::Base, &clsAsta::Altezza, &clsAsta::Angolo, &clsAsta::SforzoAssiale,
                                      &clsAsta::Res_Fc0k, &clsAsta::Res_Fvk, &clsAsta::Res_Fc90k})
                ASSERT_EQ(x.*p, y.*p) << "joint " << i + 1 << " bar " << k;
        }
    }
}

// Types were kept by material number and description, so the last joint read gave its type
// to every bar of that material: joint 1's solid timber was verified with glulam's γM.
TEST(AperturaCalcolo, EachBarKeepsItsOwnTimberType)
{
    FileCalcolo::Calcolo c;
    // With service class 1 the test expects a factor of 0.6 on Fc0k.
    c.coefficienti.classeServizio = 1;
    c.nodi.push_back(CalcoliProva::CatenaPuntone(5));
    c.nodi.push_back(CalcoliProva::CatenaPuntone(5));
    for (int n = 0; n < 2; ++n)
        for (int k = 1; k <= 2; ++k)
            c.tipologie.Imposta(c.nodi[static_cast<std::size_t>(n)]->Asta->Item(k), n + 1);
    const FileCalcolo::Lettura letta = FileCalcolo::Leggi(FileCalcolo::Scrivi(c));
    ASSERT_TRUE(letta.calcolo) << letta.errore.toStdString();
    const AperturaCalcolo a = RegistraCalcolo(*letta.calcolo, Registro(), letta.calcolo->coefficienti, pi);
    ASSERT_TRUE(a.Accettato());
    FileCalcolo::Calcolo salvato;
    // The types returned by the opening are saved again with the registered joints, to check that
    // they survive a second round trip.
    salvato.tipologie = a.tipologie;
    for (int n = 1; n <= 2; ++n) {
        const auto nodo = a.registro->Nodi->Item(n);
        salvato.nodi.push_back(nodo);
        // Type 1 expects γM 1.50 and type 2 expects 1.45. For instance, Fc0k = 24 gives Fc0d = 24
        // × 0.6 / 1.50 = 9.6 for joint 1, while γM 1.45 would give about 9.93.
        const float gammaM = n == 1 ? 1.50f : 1.45f;
        for (int k = 1; k <= 2; ++k) {
            const clsAsta& asta = *nodo->Asta->Item(k);
            EXPECT_EQ(a.tipologie.Di(asta), n) << "joint " << n << " bar " << k;
            EXPECT_FLOAT_EQ(asta.Res_Fc0d, asta.Res_Fc0k * 0.6f / gammaM) << "joint " << n << " bar " << k;
        }
    }
    const QByteArray dati = FileCalcolo::Scrivi(salvato);
    const FileCalcolo::Lettura riletta = FileCalcolo::Leggi(dati);
    ASSERT_TRUE(riletta.calcolo);
    for (int n = 1; n <= 2; ++n)
        EXPECT_EQ(riletta.calcolo->tipologie.Di(*riletta.calcolo->nodi[static_cast<std::size_t>(n - 1)]->Asta->Item(1)), n);
}

}  // namespace

namespace {

// A FIFO blocked the program for ever, a link to /dev/zero read without end: only a regular
// file of at most 64 MB is read.
TEST(LetturaFile, OnlyARegularFileWithinTheLimitIsRead)
{
    // The temporary directory and everything in it are removed when cartella goes out of scope.
    QTemporaryDir cartella;
    const QString fifo = cartella.filePath(QStringLiteral("canale.trv"));
    // mkfifo creates a named pipe with owner read and write permission. Reading it with no writer
    // would block.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = cartella.filePath(QStringLiteral("zero.trv"));
    // The symbolic link points to a character device that never reaches end of file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString grande = cartella.filePath(QStringLiteral("grande.trv"));
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is one byte over the limit, the smallest size that must be refused.
        ASSERT_TRUE(f.resize(FileCalcolo::MassimaDimensione + 1));   // sparse: no disk used
    }
    const QString buono = cartella.filePath(QStringLiteral("buono.trv"));
    {
        QFile f(buono);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(FileCalcolo::Scrivi(CalcoliProva::QuattroTipi()));
    }
    struct Caso { QString percorso; const char* motivo; };
    // A directory path must also be refused as not being a regular file.
    const Caso casi[] = {
        {fifo, "non indica un file ordinario"},
        {zero, "non indica un file ordinario"},
        {cartella.path(), "non indica un file ordinario"},
        {grande, "troppo grande per essere un Calcolo di Trevon-SL (al massimo 64 MB)"},
    };
    for (const Caso& c : casi) {
        const FileCalcolo::Lettura l = FileCalcolo::LeggiFile(c.percorso);
        EXPECT_FALSE(l.calcolo) << c.percorso.toStdString();
        // contains is used rather than equality, so the error may carry other text, such as the
        // path, around the reason.
        EXPECT_TRUE(l.errore.contains(QString::fromUtf8(c.motivo))) << l.errore.toStdString();
    }
    // A regular file within the limit, holding a valid calculation, must still open; this guards
    // against a check that refuses everything.
    EXPECT_TRUE(FileCalcolo::LeggiFile(buono).calcolo);
}

}  // namespace
