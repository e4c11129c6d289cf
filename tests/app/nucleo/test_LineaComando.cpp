// Verification from the command line: exit status, the JSON of the results, refusals in
// Italian on standard error, and the program itself run with no display.
#include "CalcoliProva.h"

#include "calcolo/LineaComando.h"
#include "calcolo/NomiFile.h"
#include "calcolo/ScritturaFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <gtest/gtest.h>

#include <set>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <new>
#include <sys/wait.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Runs the program with arguments given as bytes (no conversion of names), its standard error
// into a file; the child may set limits or close its standard output first. The exit status,
// or -1 when it did not exit normally.
int LanciaProgramma(const std::vector<QByteArray>& argomenti, const QString& fileErrori,
                    const std::function<void()>& nelFiglio = {})
{
    std::vector<char*> argv;
    QByteArray programma(TREVON_PROGRAMMA);
    argv.push_back(programma.data());
    std::vector<QByteArray> copie = argomenti;
    for (QByteArray& a : copie)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray errori = QFile::encodeName(fileErrori);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        const int fd = ::open(errori.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0)
            ::dup2(fd, STDERR_FILENO);
        if (nelFiglio)
            nelFiglio();
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int stato = 0;
    if (figlio < 0 || ::waitpid(figlio, &stato, 0) != figlio)
        return -1;
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

QString Leggi(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class LineaComandoTest : public ::testing::Test {
protected:
    QString Scrivi(const FileCalcolo::Calcolo& c, const QString& nome = QStringLiteral("calcolo.trv"))
    {
        const QString percorso = cartella.filePath(nome);
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(FileCalcolo::Scrivi(c));
        return percorso;
    }

    int Esegui(const QStringList& argomenti, const LineaComando::CompositorePdf& pdf = {})
    {
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        return LineaComando::Esegui(argomenti, o, e, pdf);
    }

    // The program's environment with no display and no platform chosen, at home in the folder.
    QProcessEnvironment SenzaSchermo() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("HOME"), cartella.path());
        return env;
    }

    // A PDF made as the program's is, in memory, with a fixed text.
    static LineaComando::CompositorePdf PdfProva()
    {
        return [](const clsGenVerNodi&, const Coefficienti&, const TipologieMateriali&, const DurateCarico&,
                  const DatiProgetto&, QByteArray& pdf, QString&) {
            pdf = QByteArray("%PDF-1.4\n");
            return true;
        };
    }

    QJsonArray Nodi() const { return QJsonDocument::fromJson(out.toUtf8()).object().value(QStringLiteral("nodi")).toArray(); }

    QTemporaryDir cartella;
    QString out, err;
};

// A passing and a failing joint: status 1, and each joint's verdict follows its checks.
TEST_F(LineaComandoTest, APassingAndAFailingJointGiveStatusOneAndTheirChecks)
{
    FileCalcolo::Calcolo c;
    c.nodi.push_back(CalcoliProva::CatenaPuntone(5));
    c.nodi.push_back(CalcoliProva::CatenaPuntone(80));
    c.nodi.back()->ReazioneY = 30;
    c.nodi.back()->LunghezzaAppoggio = 15;
    ASSERT_EQ(Esegui({QStringLiteral("--verifica"), Scrivi(c), QStringLiteral("--json"), QStringLiteral("-")}),
              LineaComando::NonVerificato)
        << err.toStdString();
    const QJsonObject radice = QJsonDocument::fromJson(out.toUtf8()).object();
    EXPECT_EQ(radice.value(QStringLiteral("formato")).toString(), QStringLiteral("Trevon-SL Esito"));
    EXPECT_EQ(radice.value(QStringLiteral("versione")).toInt(), 1);
    const QJsonArray nodi = Nodi();
    ASSERT_EQ(nodi.size(), 2);

    const QJsonObject primo = nodi.at(0).toObject();
    EXPECT_EQ(primo.value(QStringLiteral("numero")).toInt(), 1);
    EXPECT_EQ(primo.value(QStringLiteral("tipo")).toString(), QStringLiteral("Catena Puntone a Dente Semplice"));
    EXPECT_EQ(primo.value(QStringLiteral("esito")).toString(), QStringLiteral("VERIFICA"));
    EXPECT_EQ(primo.value(QStringLiteral("verifiche")).toArray().size(), 3) << "faces and heel, no support";
    // Only what the verification writes: without a support there is no support stress.
    const QJsonObject r1 = primo.value(QStringLiteral("risultati")).toObject();
    EXPECT_TRUE(r1.contains(QStringLiteral("F1")));
    EXPECT_TRUE(r1.contains(QStringLiteral("tau")));
    EXPECT_FALSE(r1.contains(QStringLiteral("tens3")));
    EXPECT_FALSE(r1.contains(QStringLiteral("F1B")));

    const QJsonObject secondo = nodi.at(1).toObject();
    EXPECT_EQ(secondo.value(QStringLiteral("esito")).toString(), QStringLiteral("NON VERIFICA"));
    const QJsonArray verifiche = secondo.value(QStringLiteral("verifiche")).toArray();
    ASSERT_EQ(verifiche.size(), 4) << "with the support check";
    const QJsonObject r2 = secondo.value(QStringLiteral("risultati")).toObject();
    EXPECT_TRUE(r2.contains(QStringLiteral("tens3")));
    bool unaFallita = false;
    double etaMassima = -1;
    QString governa;
    for (const QJsonValue& v : verifiche) {
        const QJsonObject o = v.toObject();
        const double s = o.value(QStringLiteral("sollecitazione")).toDouble();
        const double f = o.value(QStringLiteral("resistenza")).toDouble();
        EXPECT_EQ(o.value(QStringLiteral("esito")).toBool(), s < f) << o.value(QStringLiteral("nome")).toString().toStdString();
        unaFallita = unaFallita || !o.value(QStringLiteral("esito")).toBool();
        // The utilisation in percent, one decimal as the report prints it.
        const double eta = o.value(QStringLiteral("eta")).toDouble(-1);
        EXPECT_NEAR(eta, 100.0 * s / f, 0.05 + 1e-9) << o.value(QStringLiteral("nome")).toString().toStdString();
        EXPECT_DOUBLE_EQ(eta * 10.0, std::round(eta * 10.0));
        if (eta > etaMassima) {
            etaMassima = eta;
            governa = o.value(QStringLiteral("nome")).toString();
        }
    }
    EXPECT_TRUE(unaFallita);
    EXPECT_GT(etaMassima, 100.0);
    // The governing check: the one of highest utilisation.
    const QJsonObject determinante = secondo.value(QStringLiteral("determinante")).toObject();
    EXPECT_EQ(determinante.value(QStringLiteral("nome")).toString(), governa);
    EXPECT_DOUBLE_EQ(determinante.value(QStringLiteral("eta")).toDouble(), etaMassima);
    // The first check is face 1: its stress is the stored tens1.
    EXPECT_EQ(verifiche.at(0).toObject().value(QStringLiteral("sollecitazione")).toDouble(),
              r2.value(QStringLiteral("tens1")).toDouble());
}

TEST_F(LineaComandoTest, FourPassingTypesGiveStatusZeroWithEveryCheckOfTheirReport)
{
    const QString json = cartella.filePath(QStringLiteral("esito.json"));
    ASSERT_EQ(Esegui({QStringLiteral("--verifica"), Scrivi(CalcoliProva::QuattroTipi()), QStringLiteral("--json"), json}),
              LineaComando::TuttoVerificato)
        << err.toStdString();
    QFile f(json);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    out = QString::fromUtf8(f.readAll());
    const QJsonArray nodi = Nodi();
    ASSERT_EQ(nodi.size(), 4);
    const int attese[] = {3, 2, 4, 4};   // tie–rafter faces and heel; rafter–strut faces; king post both sides
    for (int i = 0; i < 4; ++i) {
        const QJsonObject n = nodi.at(i).toObject();
        EXPECT_EQ(n.value(QStringLiteral("esito")).toString(), QStringLiteral("VERIFICA")) << i;
        EXPECT_EQ(n.value(QStringLiteral("verifiche")).toArray().size(), attese[i]) << i;
    }
    EXPECT_TRUE(nodi.at(2).toObject().value(QStringLiteral("risultati")).toObject().contains(QStringLiteral("tens1B")));
}

// The rear-step types on the command line: one face per notch, the heel and support of the
// tie–rafter, and only the results their verification writes.
TEST_F(LineaComandoTest, RearStepTypesGiveOneFaceCheckPerNotch)
{
    FileCalcolo::Calcolo c = CalcoliProva::QuattroArretrati();
    c.nodi[0]->ReazioneY = 10;
    c.nodi[0]->LunghezzaAppoggio = 15;
    // A strut square to the rafter leaves a rear step no depth at all (the library's limit is 0):
    // the strut is inclined so that θ = 120°.
    c.nodi[1]->Asta->Item(3)->Angolo = 30;
    ASSERT_EQ(Esegui({QStringLiteral("--verifica"), Scrivi(c), QStringLiteral("--json"), QStringLiteral("-")}),
              LineaComando::TuttoVerificato)
        << err.toStdString() << out.toStdString();
    const QJsonArray nodi = Nodi();
    ASSERT_EQ(nodi.size(), 4);
    const std::vector<QStringList> attese = {
        {QStringLiteral("Intaglio SX: compressione inclinata F1"), QStringLiteral("Taglio tallone"),
         QStringLiteral("Appoggio compressione perpendicolare alla fibratura")},
        {QStringLiteral("Intaglio SUP: compressione inclinata F1")},
        {QStringLiteral("Saetta di sinistra, Intaglio SUP: compressione inclinata F1"),
         QStringLiteral("Saetta di destra, Intaglio SUP: compressione inclinata F1")},
        {QStringLiteral("Saetta di sinistra, Intaglio INF: compressione inclinata F1"),
         QStringLiteral("Saetta di destra, Intaglio INF: compressione inclinata F1")},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject n = nodi.at(i).toObject();
        EXPECT_EQ(n.value(QStringLiteral("esito")).toString(), QStringLiteral("VERIFICA"));
        QStringList nomi;
        for (const QJsonValue& v : n.value(QStringLiteral("verifiche")).toArray())
            nomi << v.toObject().value(QStringLiteral("nome")).toString();
        EXPECT_EQ(nomi, attese[static_cast<std::size_t>(i)]);
        const QJsonObject r = n.value(QStringLiteral("risultati")).toObject();
        EXPECT_TRUE(r.contains(QStringLiteral("tens1")));
        for (const char* mai : {"F2", "tens2", "beta", "tens2B"})
            EXPECT_FALSE(r.contains(QLatin1String(mai))) << mai;
    }
}

TEST_F(LineaComandoTest, JointsNotVerifiedAreNamedWithTheirReason)
{
    FileCalcolo::Calcolo c = CalcoliProva::QuattroTipi();
    c.nodi[0]->Asta->Item(2)->Angolo = 0;           // the library refuses a zero decisive angle
    c.nodi.push_back(CalcoliProva::Nodo("", {}));   // never registered
    ASSERT_EQ(Esegui({QStringLiteral("--verifica"), Scrivi(c), QStringLiteral("--json"), QStringLiteral("-")}),
              LineaComando::NonVerificato);
    const QJsonArray nodi = Nodi();
    ASSERT_EQ(nodi.size(), 5);
    for (int i : {0, 4}) {
        const QJsonObject n = nodi.at(i).toObject();
        EXPECT_EQ(n.value(QStringLiteral("esito")).toString(), QStringLiteral("NON ESEGUITA")) << i;
        EXPECT_FALSE(n.value(QStringLiteral("messaggio")).toString().isEmpty()) << i;
        EXPECT_TRUE(n.value(QStringLiteral("verifiche")).toArray().isEmpty()) << i;
    }
}

TEST_F(LineaComandoTest, RefusedArgumentsFilesAndJointsGiveStatusTwoAndTheReason)
{
    FileCalcolo::Calcolo profondo = CalcoliProva::QuattroTipi();
    profondo.nodi[0]->tv = 10;   // the editor's validation refuses it; the file's reader does not
    const QString trv = Scrivi(CalcoliProva::QuattroTipi(), QStringLiteral("buono.trv"));
    struct Caso { QStringList argomenti; const char* motivo; };
    const Caso casi[] = {
        {{}, "Indicare il Calcolo da verificare"},
        {{QStringLiteral("--verifica")}, "Manca il file dopo --verifica"},
        {{QStringLiteral("--verifica"), trv, QStringLiteral("--xml")}, "Argomento sconosciuto: --xml"},
        {{QStringLiteral("--verifica"), trv, QStringLiteral("--pdf"), QStringLiteral("-")}, "non sullo standard output"},
        {{QStringLiteral("--verifica"), cartella.filePath(QStringLiteral("manca.trv"))}, "Il file non può essere letto"},
        {{QStringLiteral("--verifica"), Scrivi(profondo, QStringLiteral("profondo.trv"))},
         "Il Nodo N.1 non supera il controllo dei dati:\nLa Misura dell'Intaglio tv deve essere MINORE"},
        {{QStringLiteral("--verifica"), trv, QStringLiteral("--json"), cartella.filePath(QStringLiteral("no/esito.json"))},
         "Impossibile scrivere i risultati nel file"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(Esegui(c.argomenti), LineaComando::Rifiutato) << c.motivo;
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.motivo))) << err.toStdString();
        EXPECT_TRUE(out.isEmpty()) << c.motivo;
    }
    EXPECT_EQ(Esegui({QStringLiteral("--verifica"), trv, QStringLiteral("--pdf"), cartella.filePath(QStringLiteral("r.pdf"))},
                     [](const clsGenVerNodi&, const Coefficienti&, const TipologieMateriali&, const DurateCarico&, const DatiProgetto&,
                        QByteArray&, QString& e) {
                         e = QStringLiteral("disco pieno");
                         return false;
                     }),
              LineaComando::Rifiutato);
    EXPECT_TRUE(err.contains(QStringLiteral("disco pieno")));
}

// An output that is the calculation itself (by its name, a symbolic or a hard link) or the
// other output is refused before anything is written: the calculation stays as it was.
TEST_F(LineaComandoTest, AnOutputThatIsTheCalculationOrTheOtherOutputIsRefused)
{
    const QString trv = Scrivi(CalcoliProva::QuattroTipi());
    QFile ingresso(trv);
    ASSERT_TRUE(ingresso.open(QIODevice::ReadOnly));
    const QByteArray originale = ingresso.readAll();
    ingresso.close();
    const QString simbolico = cartella.filePath(QStringLiteral("simbolico.trv"));
    const QString fisico = cartella.filePath(QStringLiteral("fisico.trv"));
    ASSERT_TRUE(QFile::link(trv, simbolico));
    ASSERT_EQ(::link(QFile::encodeName(trv).constData(), QFile::encodeName(fisico).constData()), 0);
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("sotto")));
    const QString nuovo = cartella.filePath(QStringLiteral("esito.out"));
    const QString nuovoAltrove = cartella.filePath(QStringLiteral("sotto/../esito.out"));
    const QString json = QStringLiteral("--json"), pdf = QStringLiteral("--pdf");
    struct Caso { QStringList uscite; const char* motivo; };
    const Caso casi[] = {
        {{json, trv}, "indicato con --json è il Calcolo"},
        {{json, simbolico}, "indicato con --json è il Calcolo"},
        {{json, fisico}, "indicato con --json è il Calcolo"},
        {{pdf, trv}, "indicato con --pdf è il Calcolo"},
        {{pdf, simbolico}, "indicato con --pdf è il Calcolo"},
        {{pdf, fisico}, "indicato con --pdf è il Calcolo"},
        {{json, nuovo, pdf, nuovo}, "--json e --pdf indicano lo stesso file"},
        {{json, nuovo, pdf, nuovoAltrove}, "--json e --pdf indicano lo stesso file"},
    };
    const LineaComando::CompositorePdf scrittore = PdfProva();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.uscite.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(Esegui(QStringList{QStringLiteral("--verifica"), trv} + c.uscite, scrittore), LineaComando::Rifiutato);
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.motivo))) << err.toStdString();
        ASSERT_TRUE(ingresso.open(QIODevice::ReadOnly));
        EXPECT_EQ(ingresso.readAll(), originale);
        ingresso.close();
        EXPECT_FALSE(QFile::exists(nuovo));
    }
}

// An output that exists and is not a regular file is never replaced: the temporary file
// would be renamed over it. The reason names what the path is.
TEST_F(LineaComandoTest, AnOutputThatIsNotARegularFileIsRefused)
{
    const QString trv = Scrivi(CalcoliProva::QuattroTipi());
    const QString fifo = cartella.filePath(QStringLiteral("canale"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString presa = cartella.filePath(QStringLiteral("presa"));
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    const QByteArray nomePresa = QFile::encodeName(presa);
    ASSERT_LT(static_cast<std::size_t>(nomePresa.size()), sizeof(indirizzo.sun_path));
    std::memcpy(indirizzo.sun_path, nomePresa.constData(), static_cast<std::size_t>(nomePresa.size()));
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&indirizzo), sizeof(indirizzo)), 0);
    const QString sotto = cartella.filePath(QStringLiteral("sotto"));
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("sotto")));
    const QString orfano = cartella.filePath(QStringLiteral("orfano.json"));
    ASSERT_TRUE(QFile::link(cartella.filePath(QStringLiteral("nessuno.json")), orfano));
    struct Caso { QString percorso; const char* motivo; };
    const Caso casi[] = {
        {fifo, "Il percorso indica un canale (FIFO), non un file ordinario"},
        {presa, "Il percorso indica un socket, non un file ordinario"},
        {sotto, "Il percorso indica una cartella, non un file ordinario"},
        {sotto + QLatin1Char('/'), "Il percorso indica una cartella, non un file ordinario"},
        {orfano, "collegamento simbolico a un file che non esiste"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.percorso.toStdString());
        struct stat prima {};
        ASSERT_EQ(::lstat(QFile::encodeName(c.percorso).constData(), &prima), 0);
        for (const QString& opzione : {QStringLiteral("--json"), QStringLiteral("--pdf")}) {
            EXPECT_EQ(Esegui({QStringLiteral("--verifica"), trv, opzione, c.percorso}, PdfProva()), LineaComando::Rifiutato);
            EXPECT_TRUE(err.contains(QString::fromUtf8(c.motivo))) << err.toStdString();
            struct stat dopo {};
            ASSERT_EQ(::lstat(QFile::encodeName(c.percorso).constData(), &dopo), 0);
            EXPECT_EQ(dopo.st_mode, prima.st_mode) << "the path keeps its kind";
            EXPECT_EQ(dopo.st_ino, prima.st_ino);
        }
    }
    ::close(s);
    // A device, checked without writing to it.
    IdentitaFile identita;
    QString motivo;
    EXPECT_FALSE(DestinazioneAmmessa(QStringLiteral("/dev/null"), identita, motivo));
    EXPECT_TRUE(motivo.startsWith(QStringLiteral("Il percorso indica un dispositivo, non un file ordinario"))) << motivo.toStdString();
    // A regular file and a new name stay accepted.
    EXPECT_TRUE(DestinazioneAmmessa(trv, identita, motivo)) << motivo.toStdString();
    EXPECT_TRUE(DestinazioneAmmessa(cartella.filePath(QStringLiteral("nuovo.json")), identita, motivo)) << motivo.toStdString();
}

// Every output is checked and written beside its target before any replaces it: a run refused
// for its PDF leaves the JSON file as it was.
TEST_F(LineaComandoTest, ARunRefusedForOneOutputLeavesTheOtherAsItWas)
{
    const QString trv = Scrivi(CalcoliProva::QuattroTipi());
    const QString json = cartella.filePath(QStringLiteral("esito.json"));
    const LineaComando::CompositorePdf fallisce = [](const clsGenVerNodi&, const Coefficienti&, const TipologieMateriali&,
                                                     const DurateCarico&, const DatiProgetto&, QByteArray&, QString& e) {
        e = QStringLiteral("impaginazione non riuscita");
        return false;
    };
    struct Caso { QString pdf; LineaComando::CompositorePdf compositore; const char* motivo; };
    const Caso casi[] = {
        {cartella.filePath(QStringLiteral("manca/r.pdf")), PdfProva(), "La cartella non esiste."},
        {cartella.path(), PdfProva(), "Il percorso indica una cartella"},
        {cartella.filePath(QStringLiteral("r.pdf")), fallisce, "impaginazione non riuscita"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.motivo);
        {
            QFile f(json);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("vecchio");
        }
        EXPECT_EQ(Esegui({QStringLiteral("--verifica"), trv, QStringLiteral("--json"), json, QStringLiteral("--pdf"), c.pdf},
                         c.compositore),
                  LineaComando::Rifiutato);
        EXPECT_TRUE(err.contains(QStringLiteral("Impossibile scrivere la relazione nel file:"))) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.motivo))) << err.toStdString();
        EXPECT_EQ(Leggi(json), QStringLiteral("vecchio"));
        EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file left";
    }
}

// The JSON on a standard output that takes no more: status 2 and the reason, never 0.
TEST_F(LineaComandoTest, AFailedWriteToTheStandardOutputIsRefused)
{
    const QString trv = Scrivi(CalcoliProva::QuattroTipi());
    QFile pieno(QStringLiteral("/dev/full"));
    ASSERT_TRUE(pieno.open(QIODevice::WriteOnly));
    QTextStream o(&pieno);
    QTextStream e(&err);
    EXPECT_EQ(LineaComando::Esegui({QStringLiteral("--verifica"), trv, QStringLiteral("--json"), QStringLiteral("-")}, o, e, {}),
              LineaComando::Rifiutato);
    EXPECT_TRUE(err.contains(QStringLiteral("Impossibile scrivere i risultati sullo standard output:\nSpazio esaurito")))
        << err.toStdString();

    // The program itself, its standard output full or closed; --help as well.
    const QString errori = cartella.filePath(QStringLiteral("errori.txt"));
    const int verso = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(verso, 0);
    struct Caso { std::vector<QByteArray> argomenti; bool chiuso; const char* motivo; };
    const QByteArray calcolo = QFile::encodeName(trv);
    const Caso casi[] = {
        {{"--verifica", calcolo, "--json", "-"}, false, "Spazio esaurito sul disco o sul dispositivo."},
        {{"--help"}, false, "Spazio esaurito sul disco o sul dispositivo."},
        {{"--verifica", calcolo, "--json", "-"}, true, "Lo standard output è chiuso."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.motivo);
        const bool chiuso = c.chiuso;
        EXPECT_EQ(LanciaProgramma(c.argomenti, errori,
                                  [chiuso, verso] {
                                      if (chiuso)
                                          ::close(STDOUT_FILENO);
                                      else
                                          ::dup2(verso, STDOUT_FILENO);
                                  }),
                  LineaComando::Rifiutato);
        EXPECT_TRUE(Leggi(errori).contains(QString::fromUtf8(c.motivo))) << Leggi(errori).toStdString();
    }
    ::close(verso);
}

// Each failed write says what went wrong in an Italian sentence of the program's own, never
// only Qt's English nor a wrong reason ("Permesso negato" for a device, say).
TEST_F(LineaComandoTest, AFailedWriteIsToldInItalianWithItsRealReason)
{
    struct Caso { QString percorso; const char* motivo; };
    const Caso casi[] = {
        {cartella.path(), "Il percorso indica una cartella, non un file ordinario"},
        {cartella.filePath(QStringLiteral("manca/esito.json")), "La cartella non esiste."},
        {QStringLiteral("/dev/full"), "Il percorso indica un dispositivo, non un file ordinario"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.percorso.toStdString());
        QString motivo;
        IdentitaFile identita;
        // Only checked, never written: a device is not to be replaced even if the check failed.
        EXPECT_FALSE(DestinazioneAmmessa(c.percorso, identita, motivo));
        if (!c.percorso.startsWith(QLatin1String("/dev/"))) {
            EXPECT_FALSE(ScriviFileCompleto(c.percorso, QByteArray("{}"), motivo));
        }
        EXPECT_TRUE(motivo.startsWith(QString::fromUtf8(c.motivo))) << motivo.toStdString();
        for (const char* inglese : {"Filename refers to", "Permesso negato", "not writable", "Unknown error"})
            EXPECT_FALSE(motivo.contains(QLatin1String(inglese))) << motivo.toStdString();
    }
    EXPECT_TRUE(MotivoScrittura(ENOSPC).startsWith(QStringLiteral("Spazio esaurito sul disco o sul dispositivo.")));
}

// Memory running out while the report is made: status 2, the reason, no file written.
TEST_F(LineaComandoTest, MemoryRunningOutIsARefusalNotAnAbort)
{
    const QString trv = Scrivi(CalcoliProva::QuattroTipi());
    const QString json = cartella.filePath(QStringLiteral("esito.json"));
    const LineaComando::CompositorePdf esaurisce = [](const clsGenVerNodi&, const Coefficienti&, const TipologieMateriali&,
                                                      const DurateCarico&, const DatiProgetto&, QByteArray&,
                                                      QString&) -> bool { throw std::bad_alloc(); };
    EXPECT_EQ(Esegui({QStringLiteral("--verifica"), trv, QStringLiteral("--json"), json, QStringLiteral("--pdf"),
                      cartella.filePath(QStringLiteral("r.pdf"))},
                     esaurisce),
              LineaComando::Rifiutato);
    EXPECT_TRUE(err.startsWith(QStringLiteral("Memoria esaurita:"))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(json));
    EXPECT_FALSE(QFile::exists(cartella.filePath(QStringLiteral("r.pdf"))));
}

// The program under an address-space limit: a calculation whose report cannot fit is refused
// with the reason, one that fits is written under the same limit. Not under the sanitizers:
// AddressSanitizer reserves far more address space than any such limit allows.
#ifndef TREVON_SANITIZE
TEST_F(LineaComandoTest, TheProgramUnderAMemoryLimitRefusesAReportThatCannotFit)
{
    FileCalcolo::Calcolo grande;
    for (int i = 0; i < 2000; ++i)
        grande.nodi.push_back(CalcoliProva::CatenaPuntone(5));
    const QString errori = cartella.filePath(QStringLiteral("errori.txt"));
    const auto limite = [] {
        rlimit r{};
        ::getrlimit(RLIMIT_AS, &r);
        r.rlim_cur = 256UL * 1024 * 1024;
        ::setrlimit(RLIMIT_AS, &r);
    };
    struct Caso { QString calcolo; int esito; bool pdf; };
    const Caso casi[] = {
        {Scrivi(grande, QStringLiteral("grande.trv")), LineaComando::Rifiutato, false},
        {Scrivi(CalcoliProva::QuattroTipi(), QStringLiteral("piccolo.trv")), LineaComando::TuttoVerificato, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.calcolo.toStdString());
        const QString pdf = cartella.filePath(QStringLiteral("relazione.pdf"));
        QFile::remove(pdf);
        EXPECT_EQ(LanciaProgramma({"--verifica", QFile::encodeName(c.calcolo), "--pdf", QFile::encodeName(pdf)}, errori, limite),
                  c.esito)
            << Leggi(errori).toStdString();
        EXPECT_EQ(QFile::exists(pdf), c.pdf);
        EXPECT_EQ(Leggi(errori).startsWith(QStringLiteral("Memoria esaurita:")), !c.pdf) << Leggi(errori).toStdString();
    }
}
#endif

// Names whose bytes are not UTF-8 come back to the system byte for byte.
TEST(NomiFile, EveryNameComesBackByteForByte)
{
    const QByteArray nomi[] = {
        "calcolo.trv", "relazione \xc3\xa8 \xe2\x82\xac.pdf", "\xf0\x9f\x8f\xa0.json",
        "latino\xe9.json",        // Latin-1
        "\xff\xfe",               // never UTF-8
        "corto\xe2\x82",          // a sequence cut short
        "lungo\xc0\xaf",          // an overlong form of '/'
        "\xed\xb2\x80 surrogato", // an encoded surrogate
        "\xf0\x90\x82\x80\x80",  // U+10080 (its low surrogate is DC80) and a stray byte
        "\xf4\x90\x80\x80",      // past U+10FFFF
    };
    for (const QByteArray& n : nomi) {
        SCOPED_TRACE(n.toHex().toStdString());
        const QString s = NomiFile::DalSistema(n);
        EXPECT_EQ(NomiFile::AlSistema(s), n);
        if (QString::fromUtf8(n).toUtf8() == n) {
            EXPECT_EQ(s, QString::fromUtf8(n)) << "a UTF-8 name reads as Qt reads it";
        }
    }
}

// The program verifies a calculation and writes its JSON under names that are not UTF-8.
TEST_F(LineaComandoTest, TheProgramKeepsNamesThatAreNotUtf8)
{
    const QString trv = Scrivi(CalcoliProva::QuattroTipi());
    const QByteArray cartellaGrezza = QFile::encodeName(cartella.path());
    const QByteArray calcolo = cartellaGrezza + "/calcolo\xe9.trv";
    const QByteArray json = cartellaGrezza + "/esito\xff.json";
    ASSERT_EQ(::rename(QFile::encodeName(trv).constData(), calcolo.constData()), 0);
    const QString errori = cartella.filePath(QStringLiteral("errori.txt"));
    EXPECT_EQ(LanciaProgramma({"--verifica", calcolo, "--json", json}, errori), LineaComando::TuttoVerificato)
        << Leggi(errori).toStdString();
    struct stat info {};
    EXPECT_EQ(::stat(json.constData(), &info), 0) << "written under its own name";
    EXPECT_GT(info.st_size, 100);
    // Qt cannot list nor remove these names: the folder is read and emptied by their bytes.
    std::set<QByteArray> presenti;
    if (DIR* d = ::opendir(cartellaGrezza.constData())) {
        while (const dirent* voce = ::readdir(d))
            if (voce->d_name[0] != '.')
                presenti.insert(QByteArray(voce->d_name));
        ::closedir(d);
    }
    EXPECT_EQ(presenti, (std::set<QByteArray>{"calcolo\xe9.trv", "errori.txt", "esito\xff.json"})) << "and under no other";
    ::unlink(calcolo.constData());
    ::unlink(json.constData());
}

TEST_F(LineaComandoTest, HelpPrintsTheUsage)
{
    EXPECT_TRUE(LineaComando::Richiesta({QStringLiteral("--verfica"), QStringLiteral("a.trv")})) << "a typo is refused, no window";
    EXPECT_FALSE(LineaComando::Richiesta({QStringLiteral("-platform"), QStringLiteral("xcb")}));
    EXPECT_FALSE(LineaComando::Richiesta({}));
    EXPECT_EQ(Esegui({QStringLiteral("--help")}), 0);
    EXPECT_TRUE(out.startsWith(QStringLiteral("Uso: Trevon-SL --verifica CALCOLO.trv")));
}

// The program itself, with no display and no platform chosen: it opens no window, writes the
// JSON and the complete report, and exits with the status of the joints.
TEST_F(LineaComandoTest, TheProgramRunsWithoutADisplay)
{
    FileCalcolo::Calcolo c = CalcoliProva::QuattroTipi();
    c.nodi.push_back(CalcoliProva::CatenaPuntone(80));
    const QString json = cartella.filePath(QStringLiteral("esito.json"));
    const QString pdf = cartella.filePath(QStringLiteral("relazione.pdf"));
    QProcess p;
    p.setProcessEnvironment(SenzaSchermo());
    p.start(QStringLiteral(TREVON_PROGRAMMA),
            {QStringLiteral("--verifica"), Scrivi(c), QStringLiteral("--json"), json, QStringLiteral("--pdf"), pdf});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), LineaComando::NonVerificato) << p.readAllStandardError().toStdString();
    QFile f(json);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    out = QString::fromUtf8(f.readAll());
    const QJsonArray nodi = Nodi();
    ASSERT_EQ(nodi.size(), 5);
    EXPECT_EQ(nodi.at(4).toObject().value(QStringLiteral("esito")).toString(), QStringLiteral("NON VERIFICA"));
    QFile r(pdf);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    const QByteArray testa = r.read(5);
    EXPECT_EQ(testa, QByteArray("%PDF-"));
    EXPECT_GT(r.size(), 5000);
}

// The windows without a display: one Italian line saying how to run it, a non-zero status,
// not Qt's abort.
TEST_F(LineaComandoTest, TheWindowsWithoutADisplaySayWhatToDo)
{
    QProcess p;
    p.setProcessEnvironment(SenzaSchermo());
    p.start(QStringLiteral(TREVON_PROGRAMMA), QStringList());
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "not an abort";
    EXPECT_NE(p.exitCode(), 0);
    const QString errore = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    EXPECT_EQ(errore.count(QLatin1Char('\n')), 0) << errore.toStdString();
    EXPECT_TRUE(errore.startsWith(QStringLiteral("Trevon-SL: nessuno schermo disponibile"))) << errore.toStdString();
    EXPECT_TRUE(errore.contains(QStringLiteral("xvfb-run")));
}

}  // namespace

// The program under a file-size limit too small for its PDF: the write fails with a reason
// and status 2, the program is not killed by the signal and leaves no file.
TEST_F(LineaComandoTest, ThePdfPastAFileSizeLimitIsRefusedNotAKill)
{
    const QString pdf = cartella.filePath(QStringLiteral("relazione.pdf"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), cartella.path());
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([] {
        rlimit limite{};
        getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = 8192;
        setrlimit(RLIMIT_FSIZE, &limite);
    });
    p.start(QStringLiteral(TREVON_PROGRAMMA),
            {QStringLiteral("--verifica"), Scrivi(CalcoliProva::QuattroTipi()), QStringLiteral("--pdf"), pdf});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "not killed by SIGXFSZ";
    EXPECT_EQ(p.exitCode(), LineaComando::Rifiutato);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("Superato il limite di dimensione dei file.")));
    EXPECT_FALSE(QFile::exists(pdf));
}
