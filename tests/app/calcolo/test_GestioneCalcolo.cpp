// Saving and opening calculations through the editor: a round trip of the four joint types,
// refused files, interrupted saves, the closing prompt and materials changed in the archive.
#include "GestioneProva.h"

#include "report/RelazioneComune.h"
#include "shell/DialoghiFile.h"
#include "calcolo/CalcoloInCorso.h"
#include "calcolo/FileCalcolo.h"
#include "calcolo/LineaComando.h"
#include "calcolo/RisultatiNodo.h"
#include "comune/Avanzamento.h"
#include "nucleo/CalcoliProva.h"
#include "shell/GestioneCalcolo.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QRadioButton>
#include <QSettings>

#include <csignal>
#include <sys/resource.h>

using ModuloTrevon::Icona;
using ModuloTrevon::Pulsanti;
using ModuloTrevon::Risposta;

namespace {

QByteArray Contenuto(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<double> Valori(const clsNodo& n)
{
    std::vector<double> v{n.tv, n.Lv, n.ReazioneY, n.LunghezzaAppoggio, n.LAppEfficace, n.tens1, n.tens2, n.tens3,
                          n.Angolo1, n.Angolo2, n.fd1, n.fd2, n.fd3, n.tau, n.fvd, n.alfa, n.beta, n.Teta, n.F1,
                          n.F2, n.tvB, n.LvB, n.tens1B, n.tens2B, n.tens3B, n.Angolo1B, n.Angolo2B, n.fd1B, n.fd2B,
                          n.fd3B, n.tauB, n.fvdB, n.alfaB, n.betaB, n.TetaB, n.F1B, n.F2B, n.AsteReg ? 1.0 : 0.0};
    for (int k = 1; k <= n.Asta->Count(); ++k) {
        const clsAsta& a = *n.Asta->Item(k);
        v.insert(v.end(), {a.Altezza, a.Base, a.area, a.ModInerzia, a.ModResistenza,
                           static_cast<double>(a.NumeroMateriale), a.Res_Fmk, a.Res_Ft0k, a.Res_Ft90k, a.Res_Fc0k,
                           a.Res_Fc90k, a.Res_Fvk, a.ModEl_0mean, a.ModEl_05, a.ModEl_90, a.ModEl_Gmean, a.Peso,
                           a.SforzoAssiale, a.Res_Fd, a.Res_Fc0d, a.Res_Fc90d, a.Res_Fvd, a.Angolo});
    }
    return v;
}

std::string Testi(const clsNodo& n)
{
    std::string s = n.TipoNodo;
    for (int k = 1; k <= n.Asta->Count(); ++k)
        s += "|" + n.Asta->Item(k)->TipoSezione + "|" + n.Asta->Item(k)->DescrizioneMateriale;
    return s;
}

class CalcoloTest : public GestioneTest {
protected:
    void SetUp() override
    {
        GestioneTest::SetUp();
        ASSERT_TRUE(cartella.isValid());
        DialoghiFile::ImpostaSelettore([this](const DialoghiFile::Richiesta& r) {
            richieste.push_back(r);
            return scelta;
        });
    }
    void TearDown() override
    {
        DialoghiFile::ImpostaSelettore({});
        GestioneTest::TearDown();
    }

    QString File(const char* nome) const { return cartella.filePath(QString::fromLatin1(nome)); }

    void Registra()
    {
        f->Command8->click();
        ASSERT_EQ(f->ModifNodo, 0) << "the joint was verified";
    }

    void Aggiungi()
    {
        f->Command3->click();
        for (const auto& a : Presi())
            ADD_FAILURE() << a.testo.toStdString();
    }

    void MonacoPuntoni(int tipo)
    {
        f->cmbTipoNodo->setCurrentIndex(tipo);
        const char* misure[5] = {"", "3", "15", "2,5", "14"};
        for (int i = 1; i <= 4; ++i)
            f->txtMis[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(misure[i]));
        for (int k = 1; k <= 3; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            Materiale(k, k == 2 ? C30 : C24);
            f->txtBAsta[kk]->setText(k == 2 ? QStringLiteral("15") : QStringLiteral("12"));
            f->txtHAsta[kk]->setText(QStringLiteral("20"));
            f->txtAngAsta[kk]->setText(k == 2 ? QStringLiteral("90") : QStringLiteral("35"));
            f->txtNAsta[kk]->setText(k == 2 ? QStringLiteral("0") : QStringLiteral("-40"));
        }
    }

    // The four joint types typed and registered, in service class 2 with its kmod at 0,8.
    void QuattroTipi()
    {
        f->Option2[2]->setChecked(true);
        f->txtCoefCar[2]->setText(QStringLiteral("0,8"));
        CatenaPuntone();
        Registra();
        Aggiungi();
        PuntoneSaetta();
        f->ComboAsta[3]->setCurrentIndex(1);   // a circular strut
        f->txtBAsta[3]->setText(QStringLiteral("7,5"));
        Registra();
        Aggiungi();
        MonacoPuntoni(2);
        Registra();
        Aggiungi();
        MonacoPuntoni(3);
        Registra();
        for (const auto& a : Presi())
            ADD_FAILURE() << a.testo.toStdString();
    }

    std::vector<QString> Relazioni()
    {
        std::vector<QString> r;
        for (int n = 1; n <= Totale(); ++n) {
            ModuloTrevon::NodoCorrente = ModuloTrevon::GenVerNodi->Nodi->Item(n);
            ModuloTrevon::MostraNodo(static_cast<std::int16_t>(n));
            f->ModifNodo = 0;   // as after stepping to a joint
            r.push_back(Relazione());
        }
        return r;
    }

    QTemporaryDir cartella;
    QString scelta;
    std::vector<DialoghiFile::Richiesta> richieste;
};

}  // namespace

TEST_F(CalcoloTest, FourJointTypesSavedAndOpenedGiveTheSameRecordsAndReports)
{
    QuattroTipi();
    ASSERT_EQ(Totale(), 4);
    EXPECT_TRUE(ModuloTrevon::CalcoloDaSalvare());

    std::vector<std::vector<double>> valori;
    std::vector<std::string> testi;
    for (int n = 1; n <= 4; ++n) {
        valori.push_back(Valori(Nodo(n)));
        testi.push_back(Testi(Nodo(n)));
    }
    const std::vector<QString> relazioni = Relazioni();
    for (const QString& r : relazioni)
        EXPECT_TRUE(r.contains(QStringLiteral("VERIFICA NODO N."))) << r.toStdString();

    scelta = File("capriata.trv");
    f->cmdSalvaCalcolo->click();
    ASSERT_TRUE(Presi().empty());
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].scopo, DialoghiFile::Scopo::Salva);
    EXPECT_EQ(richieste[0].nomeProposto, QStringLiteral("Calcolo.trv"));
    ASSERT_TRUE(QFile::exists(scelta));
    EXPECT_EQ(ModuloTrevon::PercorsoCalcolo(), scelta);
    EXPECT_FALSE(ModuloTrevon::CalcoloDaSalvare());
    EXPECT_EQ(QSettings().value(QStringLiteral("Calcolo/UltimaCartella")).toString(), cartella.path());

    NuovoCalcolo();   // saved: closing asks nothing
    ASSERT_TRUE(Presi().empty());
    EXPECT_EQ(Totale(), 1);
    EXPECT_EQ(f->txtCoefCar[2]->text(), QStringLiteral("0,60"));

    f->cmdApriCalcolo->click();
    EXPECT_TRUE(Presi().empty()) << "the new editor's untouched joint has nothing to register";
    ASSERT_EQ(richieste.size(), 2u);
    EXPECT_EQ(richieste[1].scopo, DialoghiFile::Scopo::Apri);
    EXPECT_EQ(richieste[1].cartella, cartella.path()) << "the last folder used";

    ASSERT_EQ(Totale(), 4);
    EXPECT_EQ(f->lblNodoCorrente->text(), QStringLiteral("1"));
    EXPECT_EQ(f->lblNodiTot->text(), QStringLiteral("4"));
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    EXPECT_EQ(Relazione(), relazioni[0]);
    EXPECT_EQ(f->ModifNodo, 0);
    EXPECT_TRUE(f->Option2[2]->isChecked());
    EXPECT_EQ(f->txtCoefCar[2]->text(), QStringLiteral("0,80"));
    EXPECT_FALSE(ModuloTrevon::CalcoloDaSalvare());
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Valori(Nodo(n)), valori[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(Testi(Nodo(n)), testi[static_cast<std::size_t>(n - 1)]);
    }
    EXPECT_EQ(Relazioni(), relazioni);
    EXPECT_TRUE(Presi().empty());
}

TEST_F(CalcoloTest, RefusedFilesLeaveTheCalculationInMemoryUntouched)
{
    CatenaPuntone();
    Registra();
    ASSERT_TRUE(ModuloTrevon::SalvaCalcoloIn(File("buono.trv")));
    const QByteArray buono = Contenuto(File("buono.trv"));
    f->txtNAsta[2]->setText(QStringLiteral("60"));   // an edit not yet registered
    const std::shared_ptr<clsGenVerNodi> registro = ModuloTrevon::GenVerNodi;
    const std::shared_ptr<clsNodo> corrente = ModuloTrevon::NodoCorrente;
    const std::vector<double> valori = Valori(Nodo(1));

    struct Caso {
        const char* caso;
        QByteArray dati;   // null: no file at all
        const char* motivo;
    };
    const Caso casi[] = {
        {"missing file", QByteArray(), "Il file non può essere letto"},
        {"not a calculation", "<html></html>", "Il file non contiene un Calcolo di Trevon-SL."},
        {"truncated", buono.left(buono.size() - 40), "Il file è danneggiato o incompleto"},
        {"newer version", QByteArray(buono).replace("\"versione\": 2", "\"versione\": 7"), "versione più recente"},
        {"negative section", QByteArray(buono).replace("\"Base\": 10", "\"Base\": -10"), "deve essere maggiore di 0"},
        {"unknown type", QByteArray(buono).replace("Catena Puntone a Dente", "Catena Puntone a Dente Doppio"),
         "tipo di nodo sconosciuto"},
        // Accepted by the format, refused by the editor's own check: the notch is too deep.
        {"notch too deep", QByteArray(buono).replace("\"tv\": 3", "\"tv\": 12"),
         "Il Nodo N.1 non supera il controllo dei dati:\nLa Misura dell'Intaglio tv deve essere MINORE"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        scelta = File(c.caso);
        if (!c.dati.isNull()) {
            QFile file(scelta);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.dati);
        }
        avvisi.Rispondi(Risposta::No);   // do not register the edit
        f->cmdApriCalcolo->click();
        const auto presi = Presi();
        ASSERT_EQ(presi.size(), 2u);
        EXPECT_EQ(presi[1].icona, Icona::Critica);
        EXPECT_TRUE(presi[1].testo.contains(QString::fromUtf8(c.motivo))) << presi[1].testo.toStdString();
        EXPECT_TRUE(presi[1].testo.endsWith(QStringLiteral("Il Calcolo in memoria non è stato modificato.")));
        EXPECT_EQ(ModuloTrevon::GenVerNodi, registro);
        EXPECT_EQ(ModuloTrevon::NodoCorrente, corrente);
        EXPECT_EQ(Totale(), 1);
        EXPECT_EQ(Valori(Nodo(1)), valori);
        EXPECT_EQ(ModuloTrevon::PercorsoCalcolo(), File("buono.trv"));
        EXPECT_EQ(f->lblNodoCorrente->text(), QStringLiteral("1"));
        EXPECT_EQ(f->lblNodiTot->text(), QStringLiteral("1"));
        if (std::string(c.caso) != "notch too deep") {
            EXPECT_EQ(f->txtNAsta[2]->text(), QStringLiteral("60")) << "a refusal found by the format touches no field";
        }
    }
}

TEST_F(CalcoloTest, InterruptedSaveLeavesThePreviousFileIntact)
{
    CatenaPuntone();
    Registra();
    const QString percorso = File("capriata.trv");
    ASSERT_TRUE(ModuloTrevon::SalvaCalcoloIn(percorso));
    const QByteArray prima = Contenuto(percorso);
    Aggiungi();
    PuntoneSaetta();
    Registra();
    ASSERT_GT(FileCalcolo::Scrivi(ModuloTrevon::CalcoloCorrente()).size(), prima.size() + 100);

    // A write that the system stops half-way: a file-size limit below the new file's size,
    // as a full disk would (root ignores permissions, not this limit).
    {
        rlimit vecchio{};
        getrlimit(RLIMIT_FSIZE, &vecchio);
        rlimit limite = vecchio;
        limite.rlim_cur = static_cast<rlim_t>(prima.size() + 50);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
        const bool salvato = ModuloTrevon::SalvaCalcoloIn(percorso);
        setrlimit(RLIMIT_FSIZE, &vecchio);
        EXPECT_FALSE(salvato);
    }
    auto presi = Presi();
    ASSERT_EQ(presi.size(), 1u);
    EXPECT_EQ(presi[0].icona, Icona::Critica);
    EXPECT_TRUE(presi[0].testo.startsWith(QStringLiteral("Impossibile salvare il Calcolo nel file:\n") + percorso));
    // The system's reason, in Italian; it used to be replaced by "Writing canceled by application".
    EXPECT_TRUE(presi[0].testo.contains(QStringLiteral("Superato il limite di dimensione dei file."))) << presi[0].testo.toStdString();
    EXPECT_FALSE(presi[0].testo.contains(QStringLiteral("canceled")));
    EXPECT_EQ(Contenuto(percorso), prima);
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{QStringLiteral("capriata.trv")})
        << "no temporary file is left";
    EXPECT_TRUE(ModuloTrevon::CalcoloDaSalvare());
    EXPECT_EQ(ModuloTrevon::PercorsoCalcolo(), percorso);

    // A folder that does not exist.
    EXPECT_FALSE(ModuloTrevon::SalvaCalcoloIn(File("manca/capriata.trv")));
    presi = Presi();
    ASSERT_EQ(presi.size(), 1u);
    EXPECT_TRUE(presi[0].testo.contains(File("manca/capriata.trv")));
    EXPECT_EQ(ModuloTrevon::PercorsoCalcolo(), percorso);

    // The same save with room for it succeeds.
    EXPECT_TRUE(ModuloTrevon::SalvaCalcoloIn(percorso));
    EXPECT_EQ(FileCalcolo::Leggi(Contenuto(percorso)).calcolo->nodi.size(), 2u);
}

// A and B open one file, B saves, A saves: B's save used to be lost without a word. A file
// changed by another program since it was opened or saved here is replaced only when asked.
TEST_F(CalcoloTest, AFileAnotherProgramChangedIsReplacedOnlyWhenAsked)
{
    struct Caso {
        const char* caso;
        Risposta risposta;
        const char* altroFile;   // the dialog's answer for "save elsewhere"
        bool salvato;            // SalvaCalcoloIn's result
        bool sovrascritto;       // the file now holds this program's calculation
    };
    const Caso casi[] = {
        {"overwrite", Risposta::Si, nullptr, true, true},
        {"save elsewhere", Risposta::No, "altro.trv", true, false},
        {"save elsewhere, dialog cancelled", Risposta::No, nullptr, false, false},
        {"cancel", Risposta::Annulla, nullptr, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        NuovoCalcoloNoSalva();
        CatenaPuntone();
        Registra();
        const QString percorso = File("comune.trv");
        ASSERT_TRUE(ModuloTrevon::SalvaCalcoloIn(percorso));
        ASSERT_TRUE(ModuloTrevon::ApriCalcoloDaFile(percorso));   // as program A opens it
        // Program B saves its own calculation over the same file.
        FileCalcolo::Calcolo b = CalcoliProva::QuattroTipi();
        const QByteArray diB = FileCalcolo::Scrivi(b);
        {
            QFile file(percorso);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(diB);
        }
        scelta = c.altroFile ? File(c.altroFile) : QString();
        avvisi.Rispondi(c.risposta);
        EXPECT_EQ(ModuloTrevon::SalvaCalcoloIn(percorso), c.salvato);
        const auto presi = Presi();
        ASSERT_EQ(presi.size(), 1u);
        EXPECT_EQ(presi[0].pulsanti, Pulsanti::SiNoAnnulla);
        EXPECT_TRUE(presi[0].testo.contains(QStringLiteral("è stato modificato da un altro programma"))) << presi[0].testo.toStdString();
        EXPECT_EQ(Contenuto(percorso) == diB, !c.sovrascritto);
        if (c.altroFile) {
            EXPECT_EQ(ModuloTrevon::PercorsoCalcolo(), File(c.altroFile));
            EXPECT_EQ(FileCalcolo::Leggi(Contenuto(File(c.altroFile))).calcolo->nodi.size(), 1u);
        } else if (c.sovrascritto) {
            // Saved here now: the next save asks nothing.
            EXPECT_TRUE(ModuloTrevon::SalvaCalcoloIn(percorso));
            EXPECT_TRUE(Presi().empty());
        }
        QFile::remove(percorso);
        QFile::remove(File("altro.trv"));
    }
}

TEST_F(CalcoloTest, ClosingWithUnsavedJointsAsksYesNoCancel)
{
    struct Caso {
        const char* caso;
        Risposta risposta;
        bool conFile;        // the calculation was saved before
        QString sceltaFile;  // the dialog's answer when it is asked
        bool chiuso;
        bool fileNuovo;      // the file now holds the changed joint
    };
    const Caso casi[] = {
        {"Cancel", Risposta::Annulla, true, {}, false, false},
        {"No", Risposta::No, true, {}, true, false},
        {"Yes, saved before", Risposta::Si, true, {}, true, true},
        {"Yes, never saved", Risposta::Si, false, QStringLiteral("nuovo.trv"), true, true},
        {"Yes, dialog cancelled", Risposta::Si, false, QString(), false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        if (!f) {
            ModuloTrevon::AvviaGestioneNodi();
            f = ModuloTrevon::EditorAperto();
        }
        richieste.clear();
        CatenaPuntone();
        Registra();
        const QString percorso = c.conFile ? File("capriata.trv") : cartella.filePath(c.sceltaFile);
        if (c.conFile) {
            ASSERT_TRUE(ModuloTrevon::SalvaCalcoloIn(percorso));
        }
        const QByteArray prima = Contenuto(percorso);
        Batti(f->txtNAsta[2], QStringLiteral("70"));
        Registra();
        scelta = c.sceltaFile.isEmpty() ? QString() : percorso;

        avvisi.Rispondi(c.risposta);
        f->Command9->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto presi = Presi();
        ASSERT_EQ(presi.size(), 1u);
        EXPECT_EQ(presi[0].pulsanti, Pulsanti::SiNoAnnulla);
        EXPECT_EQ(presi[0].icona, Icona::Domanda);
        EXPECT_EQ(presi[0].testo, QStringLiteral("Attenzione!\n\nI Nodi del Calcolo sono stati modificati dopo "
                                                 "l'ultimo salvataggio.\n\nSalvare il Calcolo?"));
        EXPECT_EQ(f.isNull(), c.chiuso);
        EXPECT_EQ(richieste.size(), c.conFile ? 0u : 1u);
        const FileCalcolo::Lettura l = FileCalcolo::Leggi(Contenuto(percorso));
        if (c.fileNuovo) {
            ASSERT_TRUE(l.calcolo);
            EXPECT_EQ(l.calcolo->nodi[0]->Asta->Item(2)->SforzoAssiale, 70.0f);
        } else {
            EXPECT_EQ(Contenuto(percorso), prima);
        }
        if (c.chiuso) {
            EXPECT_FALSE(ModuloTrevon::CalcoloDaSalvare()) << "no second prompt when the program closes";
        }
        QFile::remove(percorso);
        if (f)
            NuovoCalcoloNoSalva();
    }
}

TEST_F(CalcoloTest, MaterialsChangedInTheArchiveKeepTheSavedValuesAndAreNamed)
{
    CatenaPuntone();
    Registra();
    Aggiungi();
    CatenaPuntone();
    Materiale(2, C30);
    Registra();
    Aggiungi();
    CatenaPuntone();
    Registra();
    const std::vector<QString> relazioni = Relazioni();
    ASSERT_TRUE(ModuloTrevon::SalvaCalcoloIn(File("capriata.trv")));
    NuovoCalcolo();

    archivio.Esegui(QStringLiteral("UPDATE Legno SET Fc0k = 99 WHERE Numero = 24"));
    ASSERT_TRUE(ModuloTrevon::ApriCalcoloDaFile(File("capriata.trv")));
    const auto presi = Presi();
    ASSERT_EQ(presi.size(), 1u);
    EXPECT_EQ(presi[0].icona, Icona::Informazione);
    EXPECT_TRUE(presi[0].testo.endsWith(QStringLiteral("Nodi interessati: 1, 3"))) << presi[0].testo.toStdString();
    EXPECT_EQ(Nodo(1).Asta->Item(2)->Res_Fc0k, 21.0f);
    EXPECT_EQ(f->LstMatAsta[2]->topLevelItem(5)->text(1), QStringLiteral("21,00"))
        << "joint 1 shows the values it was registered with";
    EXPECT_EQ(Relazioni(), relazioni);
}

// The four rear-step types saved and reopened give the same records and reports; a file of
// format version 1 holding them opens too (the reader takes any type of the table).
TEST_F(CalcoloTest, RearStepJointsSavedAndOpenedGiveTheSameRecordsAndReports)
{
    for (int k = 4; k <= 7; ++k) {
        if (k > 4)
            Aggiungi();
        DenteArretrato(k);
        Registra();
    }
    for (const auto& a : Presi())
        ADD_FAILURE() << a.testo.toStdString();
    ASSERT_EQ(Totale(), 4);
    std::vector<std::vector<double>> valori;
    for (int n = 1; n <= 4; ++n)
        valori.push_back(Valori(Nodo(n)));
    const std::vector<QString> relazioni = Relazioni();
    for (const QString& r : relazioni)
        EXPECT_TRUE(r.contains(QStringLiteral("a Dente Arretrato"))) << r.toStdString();
    ASSERT_TRUE(ModuloTrevon::SalvaCalcoloIn(File("arretrati.trv")));

    // The same file as version 1 wrote it.
    QFile file(File("arretrati.trv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray v2 = file.readAll();
    file.close();
    QFile v1(File("arretrati-v1.trv"));
    ASSERT_TRUE(v1.open(QIODevice::WriteOnly));
    v1.write(CalcoliProva::ComeVersione1(v2, QJsonArray{0.6, 0.6, 0.5}));
    v1.close();

    for (const char* nome : {"arretrati.trv", "arretrati-v1.trv"}) {
        SCOPED_TRACE(nome);
        NuovoCalcoloNoSalva();
        ASSERT_TRUE(ModuloTrevon::ApriCalcoloDaFile(File(nome)));
        EXPECT_TRUE(Presi().empty());
        ASSERT_EQ(Totale(), 4);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(Valori(Nodo(n)), valori[static_cast<std::size_t>(n - 1)]) << n;
        EXPECT_EQ(Relazioni(), relazioni);
    }
}

// "Apri Calcolo" offers the last files saved or opened, newest first, without those that no
// longer exist; choosing one opens it with the usual prompts and no file dialog.
TEST_F(CalcoloTest, RecentFilesAreOfferedNewestFirstAndMissingOnesDropped)
{
    CatenaPuntone();
    Registra();
    for (const char* nome : {"a.trv", "b.trv", "c.trv"})
        ASSERT_TRUE(ModuloTrevon::SalvaCalcoloIn(File(nome)));
    ASSERT_TRUE(QFile::remove(File("b.trv")));
    auto voci = [this] {
        emit f->menuRecenti->aboutToShow();
        QStringList v;
        for (QAction* a : f->menuRecenti->actions())
            v << a->text();
        return v;
    };
    EXPECT_EQ(voci(), QStringList({QStringLiteral("&1  c.trv"), QStringLiteral("&2  a.trv")}));
    EXPECT_EQ(QSettings().value(QStringLiteral("Calcolo/Recenti")).toStringList(),
              QStringList({File("c.trv"), File("a.trv")}))
        << "the missing file left the settings";

    // Nine files: the eight newest are kept.
    for (int i = 1; i <= 9; ++i)
        ASSERT_TRUE(ModuloTrevon::SalvaCalcoloIn(File(QStringLiteral("n%1.trv").arg(i).toUtf8().constData())));
    const QStringList otto = voci();
    ASSERT_EQ(otto.size(), 8);
    EXPECT_EQ(otto.front(), QStringLiteral("&1  n9.trv"));
    EXPECT_EQ(otto.back(), QStringLiteral("&8  n2.trv"));

    NuovoCalcolo();
    EXPECT_EQ(Totale(), 1);
    const int dialoghi = static_cast<int>(richieste.size());
    emit f->menuRecenti->aboutToShow();
    f->menuRecenti->actions().at(1)->trigger();   // n8.trv
    EXPECT_TRUE(Presi().empty()) << "the new editor's untouched joint has nothing to register";
    EXPECT_EQ(static_cast<int>(richieste.size()), dialoghi) << "no file dialog";
    EXPECT_EQ(ModuloTrevon::PercorsoCalcolo(), File("n8.trv"));
    EXPECT_EQ(Nodo(1).TipoNodo, "Catena Puntone a Dente Semplice");
}

// A four-joint file opened from within a new editor, by "Apri Calcolo" or as a recent file:
// no prompt for the untouched joint, and the arrows and Ctrl+PgDn reach every joint. The
// counter read "1" before and after, so only the new total could enable the arrows.
TEST_F(CalcoloTest, AFileOpenedInTheEditorIsSteppedThroughToItsLastJoint)
{
    const QString percorso = File("quattro.trv");
    {
        QFile file(percorso);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FileCalcolo::Scrivi(CalcoliProva::QuattroTipi()));
    }
    scelta = percorso;
    enum class Via { Comando, Recente };
    for (const Via via : {Via::Comando, Via::Recente}) {
        SCOPED_TRACE(via == Via::Comando ? "Apri Calcolo" : "recent file");
        NuovoCalcoloNoSalva();
        ASSERT_EQ(f->lblNodoCorrente->text(), QStringLiteral("1"));
        ASSERT_EQ(f->lblNodiTot->text(), QStringLiteral("1"));
        if (via == Via::Comando) {
            f->cmdApriCalcolo->click();
        } else {
            emit f->menuRecenti->aboutToShow();
            ASSERT_FALSE(f->menuRecenti->actions().isEmpty());
            ASSERT_EQ(f->menuRecenti->actions().at(0)->data().toString(), percorso);
            f->menuRecenti->actions().at(0)->trigger();
        }
        // The only box: the file's C24 differs from the test archive's.
        const auto presi = Presi();
        for (const auto& a : presi)
            EXPECT_FALSE(a.testo.contains(QStringLiteral("Registrare Modifiche"))) << a.testo.toStdString();
        ASSERT_EQ(presi.size(), 1u);
        EXPECT_TRUE(presi[0].testo.contains(QStringLiteral("Nodi interessati"))) << presi[0].testo.toStdString();
        ASSERT_EQ(Totale(), 4);
        EXPECT_EQ(f->lblNodoCorrente->text(), QStringLiteral("1"));
        EXPECT_EQ(f->lblNodiTot->text(), QStringLiteral("4"));
        EXPECT_FALSE(f->Command4->isEnabled());
        EXPECT_TRUE(f->Command5->isEnabled());

        QAction* seguente = f->findChild<QAction*>(QStringLiteral("actNodoSeguente"));
        ASSERT_NE(seguente, nullptr);
        for (int n = 2; n <= 4; ++n) {
            seguente->trigger();
            EXPECT_EQ(f->lblNodoCorrente->text(), QString::number(n));
            EXPECT_TRUE(Relazione().contains(QStringLiteral("VERIFICA NODO N.%1").arg(n))) << n;
        }
        EXPECT_EQ(ModuloTrevon::NodoCorrente.get(), &Nodo(4));
        EXPECT_TRUE(f->Command4->isEnabled());
        EXPECT_FALSE(f->Command5->isEnabled());
        EXPECT_TRUE(Presi().empty());
    }
}

// The project's data belong to the calculation: a change of them alone is a change to save,
// the file keeps them, and a new calculation starts without them.
TEST_F(CalcoloTest, ProjectDataTravelWithTheFileAndANewCalculationHasNone)
{
    CatenaPuntone();
    Registra();
    ASSERT_TRUE(ModuloTrevon::SalvaCalcoloIn(File("capriata.trv")));
    ASSERT_FALSE(ModuloTrevon::CalcoloDaSalvare());
    DatiProgetto d;
    d.progetto = QStringLiteral("Fienile Rossi");
    d.note = QStringLiteral("Prima\nseconda");
    CalcoloInCorso::Istanza().ImpostaProgetto(d);
    EXPECT_TRUE(ModuloTrevon::CalcoloDaSalvare());
    ASSERT_TRUE(ModuloTrevon::SalvaCalcoloIn(File("capriata.trv")));
    NuovoCalcolo();
    EXPECT_TRUE(CalcoloInCorso::Istanza().progetto().Vuoto());
    ASSERT_TRUE(ModuloTrevon::ApriCalcoloDaFile(File("capriata.trv")));
    EXPECT_EQ(CalcoloInCorso::Istanza().progetto(), d);
    EXPECT_FALSE(ModuloTrevon::CalcoloDaSalvare());
}

// The command line reads the saved calculation with the same core: every result it reports is
// the one the editor stored, and each verdict is the report's.
TEST_F(CalcoloTest, TheCommandLineGivesTheEditorsFiguresAndVerdicts)
{
    QuattroTipi();
    ASSERT_EQ(Totale(), 4);
    const std::vector<QString> relazioni = Relazioni();
    ASSERT_TRUE(ModuloTrevon::SalvaCalcoloIn(File("capriata.trv")));

    QString out, err;
    QTextStream o(&out), e(&err);
    const int stato = LineaComando::Esegui({QStringLiteral("--verifica"), File("capriata.trv"), QStringLiteral("--json"),
                                            QStringLiteral("-")},
                                           o, e, {});
    const QJsonArray nodi = QJsonDocument::fromJson(out.toUtf8()).object().value(QStringLiteral("nodi")).toArray();
    ASSERT_EQ(nodi.size(), 4) << err.toStdString();
    bool unoNonVerifica = false;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const QJsonObject j = nodi.at(n - 1).toObject();
        const QJsonObject risultati = j.value(QStringLiteral("risultati")).toObject();
        const std::vector<RisultatoNodo> scritti = RisultatoNodo::ScrittiDa(Nodo(n));
        EXPECT_EQ(risultati.size(), static_cast<qsizetype>(scritti.size()));
        for (const RisultatoNodo& r : scritti)
            EXPECT_EQ(static_cast<float>(risultati.value(QLatin1String(r.nome)).toDouble()), Nodo(n).*r.membro) << r.nome;
        const bool nonVerifica = relazioni[static_cast<std::size_t>(n - 1)].contains(QStringLiteral("NON VERIFICA"));
        EXPECT_EQ(j.value(QStringLiteral("esito")).toString(),
                  nonVerifica ? QStringLiteral("NON VERIFICA") : QStringLiteral("VERIFICA"));
        unoNonVerifica = unoNonVerifica || nonVerifica;
    }
    EXPECT_TRUE(unoNonVerifica) << "the worked tie-rafter example fails a check";
    EXPECT_EQ(stato, LineaComando::NonVerificato);
}

// Opening registers every joint through the core and writes one report, for the joint shown.
TEST_F(CalcoloTest, AThousandJointFileOpensWhole)
{
    FileCalcolo::Calcolo c;
    const FileCalcolo::Calcolo quattro = CalcoliProva::QuattroTipi();
    for (int i = 0; i < 1000; ++i)
        c.nodi.push_back(quattro.nodi[static_cast<std::size_t>(i % 4)]);
    {
        QFile file(File("grande.trv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FileCalcolo::Scrivi(c));
    }
    // Its time is measured by the benchmark program, not here.
    ASSERT_TRUE(ModuloTrevon::ApriCalcoloDaFile(File("grande.trv")));
    EXPECT_EQ(Totale(), 1000);
    EXPECT_EQ(f->lblNodiTot->text(), QStringLiteral("1000"));
    EXPECT_TRUE(Relazione().contains(QStringLiteral("VERIFICA NODO N.1")));
    // The file's material 24 differs from the test archive's: the saved values were used.
    const auto presi = Presi();
    ASSERT_EQ(presi.size(), 1u);
    EXPECT_TRUE(presi[0].testo.contains(QStringLiteral("Nodi interessati: 1, 2, 3")));
}

// tv = 1e-45 overflows the face stress: the failure is told, and the report box shows the
// joint as not verified, never the zero stresses left by the failed run as passes.
TEST_F(CalcoloTest, AJointWhoseVerificationFailsShowsNoPassingLine)
{
    FileCalcolo::Calcolo c;
    c.nodi.push_back(CalcoliProva::CatenaPuntone(50));
    c.nodi.front()->tv = 1e-45f;
    {
        QFile file(File("minimo.trv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FileCalcolo::Scrivi(c));
    }
    ASSERT_TRUE(ModuloTrevon::ApriCalcoloDaFile(File("minimo.trv")));
    const auto presi = Presi();
    ASSERT_GE(presi.size(), 1u);
    EXPECT_TRUE(presi[0].testo.startsWith(QStringLiteral("Alcuni Nodi del Calcolo non sono stati verificati:\n\n"
                                                         "Nodo N.1 \"Catena Puntone a Dente Semplice\": Impossibile eseguire Verifica: ")))
        << presi[0].testo.toStdString();
    EXPECT_TRUE(Relazione().startsWith(QStringLiteral(" VERIFICA NODO N.1\n Nodo non verificato"))) << Relazione().toStdString();
    EXPECT_FALSE(Relazione().contains(QStringLiteral("<")));
    EXPECT_FALSE(Relazione().contains(QStringLiteral("0,00")));
}

// A kmod out of its range would make a file "Apri Calcolo" refuses: it is not written.
TEST_F(CalcoloTest, ACalculationTheReaderWouldRefuseIsNotSaved)
{
    CatenaPuntone();
    Registra();
    f->txtCoefCar[1]->setText(QStringLiteral("1000"));
    EXPECT_FALSE(ModuloTrevon::SalvaCalcoloIn(File("kmod.trv")));
    const auto presi = Presi();
    ASSERT_EQ(presi.size(), 1u);
    EXPECT_TRUE(presi[0].testo.contains(QStringLiteral("il valore 1000 di \"kmod\"")));
    EXPECT_FALSE(QFile::exists(File("kmod.trv")));
}

// 300 failing joints gave 300 boxes with no joint number: one box names the first ones with
// their type and reason, and counts the others.
TEST_F(CalcoloTest, FailingJointsOfAnOpenedFileAreListedInOneBox)
{
    FileCalcolo::Calcolo c;
    for (int i = 0; i < 300; ++i) {
        c.nodi.push_back(CalcoliProva::CatenaPuntone(50));
        if (i % 2 == 0)
            c.nodi.back()->tv = 1e-45f;                 // overflows
        else
            c.nodi.back()->Asta->Item(2)->Angolo = 0;   // the library refuses it
    }
    {
        QFile file(File("trecento.trv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FileCalcolo::Scrivi(c));
    }
    ASSERT_TRUE(ModuloTrevon::ApriCalcoloDaFile(File("trecento.trv")));
    const auto presi = Presi();
    ASSERT_EQ(presi.size(), 2u) << "the joints not verified, then the materials changed";
    const QString& t = presi[0].testo;
    EXPECT_TRUE(t.contains(QStringLiteral("Nodo N.1 \"Catena Puntone a Dente Semplice\": Impossibile eseguire Verifica: ")));
    EXPECT_TRUE(t.contains(QStringLiteral("Nodo N.2 \"Catena Puntone a Dente Semplice\": Impossibile eseguire Verifica - "
                                          "L'angolo di inclinazione del Puntone risulta =0.")))
        << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral("... e altri 288 Nodi.")));
    EXPECT_EQ(Totale(), 300);
}

// A long opening shows its progress; "Annulla" leaves the calculation in memory as it was.
TEST_F(CalcoloTest, CancellingALongOpeningLeavesTheCalculationAsItWas)
{
    CatenaPuntone();
    Registra();
    const std::shared_ptr<clsGenVerNodi> registro = ModuloTrevon::GenVerNodi;
    FileCalcolo::Calcolo c;
    for (int i = 0; i < 400; ++i)
        c.nodi.push_back(CalcoliProva::CatenaPuntone(5));
    {
        QFile file(File("lungo.trv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FileCalcolo::Scrivi(c));
    }
    std::vector<std::pair<int, int>> passi;
    Avanzamento::ImpostaRisponditore([&passi](int fatti, int totale) {
        passi.emplace_back(fatti, totale);
        return fatti < 150;   // "Annulla" pressed at the 150th joint
    });
    const bool aperto = ModuloTrevon::ApriCalcoloDaFile(File("lungo.trv"));
    Avanzamento::ImpostaRisponditore({});
    EXPECT_FALSE(aperto);
    ASSERT_FALSE(passi.empty());
    EXPECT_EQ(passi.front(), std::make_pair(0, 400));
    EXPECT_EQ(passi.back().first, 150);
    EXPECT_EQ(ModuloTrevon::GenVerNodi, registro);
    EXPECT_EQ(Totale(), 1);
    EXPECT_NE(ModuloTrevon::PercorsoCalcolo(), File("lungo.trv"));
    EXPECT_TRUE(Presi().empty()) << "a cancelled opening has nothing to say";
}
