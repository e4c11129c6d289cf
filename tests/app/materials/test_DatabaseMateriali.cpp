/*
 * Tests the materials archive layer: the rules that place the archive and its template, the
 * wording of read errors, and the contents and constraints of the built template. They also cover
 * start-up provisioning, the three query shapes the program sends, the upgrade of older Legno
 * tables and the wait on a locked archive. Provisioning and Interrogazioni use the ArchivioProva
 * fixture, whose dati, archivio and modello members are the data folder, archive file and template
 * file. AvvisiProva records messages and beeps in ricevuti and beep. PercorsoDatabase and
 * PercorsoModello are module-level state, so each test reads them after an Inizializza or Apri
 * call has set them.
 */
#include "calcolo/DatiNodo.h"
#include "calcolo/ProprietaMateriali.h"
#include "materials/SchedaLegno.h"
#include "materials/ArchivioProva.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>

#include <atomic>
#include <chrono>
#include <thread>
#include <QTextStream>

using namespace DatabaseMateriali;

// The archive goes at the drive root when the program folder starts with a drive letter and colon,
// keeping the third character if it is a separator: "C:/Programmi/Trevon" gives
// "C:/MaterialiQor.dms", while "E:Trevon" and "F:" get a backslash. Any other folder, including a
// network share, puts it in the data folder. The template always sits in the program folder,
// joined with a backslash when the folder uses them and with "/" otherwise, and with no doubled
// separator after "D:\\" or "/".
TEST(PercorsiArchivio, DriveLetterRuleAndPerUserFolder)
{
    struct Caso {
        const char* nome;
        QString applicazione, database, modello;
    };
    // The data folder is passed in explicitly, so the expected results do not depend on the
    // machine running the test.
    const QString dati = QStringLiteral("/home/ing/.local/share/QOR/Trevon-SL");
    const Caso casi[] = {
        {"program folder on drive C", QStringLiteral("C:\\Programs\\App"), QStringLiteral("C:\\MaterialiQor.dms"),
         QStringLiteral("C:\\Programs\\App\\DalvexQOR.DEF")},
        {"drive root", QStringLiteral("D:\\"), QStringLiteral("D:\\MaterialiQor.dms"), QStringLiteral("D:\\DalvexQOR.DEF")},
        {"forward slashes", QStringLiteral("C:/Programmi/Trevon"), QStringLiteral("C:/MaterialiQor.dms"),
         QStringLiteral("C:/Programmi/Trevon/DalvexQOR.DEF")},
        {"third character not a separator", QStringLiteral("E:Trevon"), QStringLiteral("E:\\MaterialiQor.dms"),
         QStringLiteral("E:Trevon/DalvexQOR.DEF")},
        {"bare drive", QStringLiteral("F:"), QStringLiteral("F:\\MaterialiQor.dms"), QStringLiteral("F:/DalvexQOR.DEF")},
        {"Linux program folder", QStringLiteral("/opt/trevon/bin"), dati + QStringLiteral("/MaterialiQor.dms"),
         QStringLiteral("/opt/trevon/bin/DalvexQOR.DEF")},
        {"Linux root folder", QStringLiteral("/"), dati + QStringLiteral("/MaterialiQor.dms"), QStringLiteral("/DalvexQOR.DEF")},
        {"network share", QStringLiteral("\\\\server\\trevon"), dati + QStringLiteral("/MaterialiQor.dms"),
         QStringLiteral("\\\\server\\trevon\\DalvexQOR.DEF")},
    };
    for (const Caso& caso : casi) {
        // Labels each failure with the case name, since all cases share one test body.
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(PercorsoDatabasePer(caso.applicazione, dati), caso.database);
        EXPECT_EQ(PercorsoModelloPer(caso.applicazione), caso.modello);
    }
}

// Empty arguments to ImpostaCartelle restore the defaults: the executable's folder and Qt's
// per-application AppDataLocation.
TEST(PercorsiArchivio, DefaultsAreTheProgramFolderAndTheAppDataLocation)
{
    ImpostaCartelle({}, {});
    EXPECT_EQ(CartellaApplicazione(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(CartellaDati(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    EXPECT_TRUE(CartellaDati().endsWith(QStringLiteral("/QOR/Trevon-SL")));
    // With the default folders this call leaves the archive path empty and sets only the template
    // path beside the executable.
    ImpostaPercorsiArchivio();
    EXPECT_EQ(PercorsoDatabase, QString());
    EXPECT_EQ(PercorsoModello, QCoreApplication::applicationDirPath() + QStringLiteral("/DalvexQOR.DEF"));
}

// The number follows "N." after a blank when it is zero or positive; a negative number's minus
// sign takes the blank's place, e.g. -2147217865 gives "Errore N.-2147217865". Two line feeds then
// separate the driver's own text.
TEST(TestoErrore, NumberWithBlankUnlessNegativeThenTwoLineFeeds)
{
    EXPECT_EQ(TestoErroreLettura(1, QStringLiteral("no such table: X")),
              QStringLiteral("Errore N. 1 nella lettura del Database.\n\nno such table: X"));
    EXPECT_EQ(TestoErroreLettura(0, QStringLiteral("d")), QStringLiteral("Errore N. 0 nella lettura del Database.\n\nd"));
    EXPECT_EQ(TestoErroreLettura(-2147217865, QStringLiteral("d")),
              QStringLiteral("Errore N.-2147217865 nella lettura del Database.\n\nd"));
}

// Each data row of the class CSV must match the Legno record whose Numero is that row's position
// among complete rows. The first two columns are compared as text and the next eleven as doubles,
// so "24" and "24.0" match.
TEST(ModelloDalvex, BuiltTemplateHoldsEveryClassOfTheCsvInOrder)
{
    QFile csv(QStringLiteral(TREVON_CLASSI_CSV));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly | QIODevice::Text)) << TREVON_CLASSI_CSV;
    QTextStream righe(&csv);
    const QStringList intestazione = righe.readLine().split(u',');
    // The header names the columns queried below, so a header of another width would make the
    // comparison meaningless.
    ASSERT_EQ(intestazione.size(), 14);

    QTemporaryDir cartella;
    const QString copia = cartella.filePath(QStringLiteral("modello.db"));
    // Works on a copy so the build's template file is never opened for writing by the test.
    ASSERT_TRUE(QFile::copy(ModelloCostruito(), copia));
    int numero = 0;
    while (!righe.atEnd()) {
        const QStringList campi = righe.readLine().split(u',');
        // Lines with fewer than 14 fields, such as a trailing empty line, are skipped without
        // advancing numero, so record numbers stay aligned with data rows.
        if (campi.size() < 14)
            continue;
        ++numero;
        SCOPED_TRACE(campi.at(0).toStdString());
        // Only the first 13 CSV columns are looked up as Legno columns; the fourteenth is not
        // compared here.
        for (int i = 0; i < 13; ++i) {
            const QVariantList v = EseguiSuFile(
                copia, QStringLiteral("SELECT \"%1\" FROM Legno WHERE Numero=%2").arg(intestazione.at(i)).arg(numero));
            ASSERT_EQ(v.size(), 1) << intestazione.at(i).toStdString();
            if (i < 2)
                EXPECT_EQ(v.first().toString(), campi.at(i)) << intestazione.at(i).toStdString();
            else
                EXPECT_DOUBLE_EQ(v.first().toDouble(), campi.at(i).toDouble()) << intestazione.at(i).toStdString();
        }
        const QString descrizione = campi.at(1);
        EXPECT_TRUE(descrizione.startsWith(QStringLiteral("Legno Massiccio ")) ||
                    descrizione.startsWith(QStringLiteral("Legno Lamellare ")));
    }
    // 24 data rows, and the table holds no extra record beyond them.
    EXPECT_EQ(numero, 24);
    EXPECT_EQ(EseguiSuFile(copia, QStringLiteral("SELECT COUNT(*) FROM Legno")).value(0).toInt(), numero);
}

// Checks the Legno column order against three consumers and that Numero rejects duplicates, zero,
// negatives and text.
TEST(ModelloDalvex, TableHasTheFieldsInOrderAndAPositiveUniqueNumber)
{
    QTemporaryDir cartella;
    const QString copia = cartella.filePath(QStringLiteral("modello.db"));
    ASSERT_TRUE(QFile::copy(ModelloCostruito(), copia));
    // A copied file can keep a read-only mode, so the write bit is added; the inserts below must
    // then fail on the table's constraints, not on permissions.
    QFile::setPermissions(copia, QFile::permissions(copia) | QFileDevice::WriteOwner);
    QStringList campi;
    for (const QVariant& v : EseguiSuFile(copia, QStringLiteral("SELECT name FROM pragma_table_info('Legno') ORDER BY cid")))
        campi << v.toString();
    EXPECT_EQ(campi, QStringList({"Numero", "Classe", "Descrizione", "Fmk", "Ft0k", "Ft90k", "Fc0k", "Fc90k",
                                  "Fvk", "E0mean", "E05", "E90mean", "Gmean", "rok", "Tipologia"}));
    // The program's material-property table reads exactly these columns, in this order, and
    // the record sheet shows them.
    EXPECT_EQ(campi, ColonneMateriale::Tutte());
    // The record sheet's fields start at Classe: sheet field i is table column i+1, e.g. field 0
    // is "Classe".
    for (int i = 0; i < SchedaLegno::NumCampi; ++i)
        EXPECT_EQ(SchedaLegno::CampoDi(i), campi.at(i + 1)) << i;
    {
        // A separately named connection keeps these inserts off the module's own connection. The
        // QSqlDatabase and QSqlQuery are scoped so they are gone before removeDatabase, which Qt
        // requires to drop a connection cleanly.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vincoli"));
        db.setDatabaseName(copia);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO Legno (Numero, Classe) VALUES (1, 'doppio')")));
        EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO Legno (Numero, Classe) VALUES (0, 'zero')")));
        EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO Legno (Numero, Classe) VALUES (-4, 'negativo')")));
        EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO Legno (Numero, Classe) VALUES ('abc', 'testo')")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("vincoli"));
    // All four rejected inserts leave the 24 template records as the only rows.
    EXPECT_EQ(EseguiSuFile(copia, QStringLiteral("SELECT COUNT(*) FROM Legno")).value(0).toInt(), 24);
}

using Provisioning = ArchivioProva;

TEST_F(Provisioning, PresentArchiveIsOpenedAsItIsWithoutLookingForTheTemplate)
{
    // An archive already in place, cut to 3 records so its count tells it apart from a fresh
    // 24-record copy of the template.
    ASSERT_TRUE(QDir().mkpath(dati));
    ASSERT_TRUE(QFile::copy(ModelloCostruito(), archivio));
    QFile::setPermissions(archivio, QFile::permissions(archivio) | QFileDevice::WriteOwner);
    EseguiSuFile(archivio, QStringLiteral("DELETE FROM Legno WHERE Numero > 3"));
    // Byte snapshot used later to prove the second start-up rewrites nothing.
    const QByteArray prima = Contenuto(archivio);

    AvvisiProva avvisi;   // no template in the program folder, and no message about it
    InizializzaDatabaseMateriali();
    EXPECT_TRUE(avvisi.ricevuti.empty());
    EXPECT_EQ(avvisi.beep, 0);
    EXPECT_EQ(PercorsoDatabase, archivio);
    EXPECT_EQ(PercorsoModello, modello);
    EXPECT_EQ(apri(QStringLiteral("Select * from Legno "))->RecordCount(), 3);

    // Start-up again with a template present: the user's archive is kept byte for byte.
    ChiudiDatabaseMateriali();
    mettiModello();
    InizializzaDatabaseMateriali();
    EXPECT_TRUE(avvisi.ricevuti.empty());
    EXPECT_EQ(Contenuto(archivio), prima);
    EXPECT_EQ(apri(QStringLiteral("Select * from Legno "))->RecordCount(), 3);
}

// With no data folder and no archive, start-up creates the folder, copies the template byte for
// byte, leaves the copy writable and opens it with all 24 records.
TEST_F(Provisioning, AbsentArchiveIsCopiedFromTheTemplateIntoANewDataFolderAndOpened)
{
    mettiModello();
    ASSERT_FALSE(QDir(dati).exists());
    AvvisiProva avvisi;
    InizializzaDatabaseMateriali();
    EXPECT_TRUE(avvisi.ricevuti.empty());
    EXPECT_EQ(PercorsoDatabase, archivio);
    EXPECT_EQ(Contenuto(archivio), Contenuto(modello));
    EXPECT_TRUE(QFileInfo(archivio).isWritable());
    auto rs = apri(QStringLiteral("Select * from Legno "));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 24);
}

// A template readable by everyone but writable by no one must still yield an archive whose owner
// can write; a real Update on record 1 proves it.
TEST_F(Provisioning, ReadOnlyTemplateStillGivesAWritableArchive)
{
    mettiModello();
    ASSERT_TRUE(QFile::setPermissions(modello, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    AvvisiProva avvisi;
    InizializzaDatabaseMateriali();
    EXPECT_TRUE(avvisi.ricevuti.empty());
    EXPECT_TRUE(QFile::permissions(archivio) & QFileDevice::WriteOwner);
    auto rs = apri(QStringLiteral("Select * From Legno Where Numero=1"));
    ASSERT_TRUE(rs);
    ASSERT_TRUE(rs->ImpostaCampo(QStringLiteral("Classe"), QStringLiteral("C14 rivisto")));
    EXPECT_TRUE(rs->Update()) << rs->Errore().toStdString();
}

// With neither template nor archive, one message is shown after exactly one beep. It has a fixed
// title, an OK button and no icon, and its text wraps the template path between "\r" and "\r\n".
TEST_F(Provisioning, MissingTemplateBeepsAndShowsItsMessageWithoutOpening)
{
    AvvisiProva avvisi;
    InizializzaDatabaseMateriali();
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    const auto& r = avvisi.ricevuti[0];
    EXPECT_EQ(r.beepPrima, 1);
    EXPECT_EQ(r.avviso.titolo, QStringLiteral("ERRORE SISTEMA SOFTWARE"));
    EXPECT_EQ(r.avviso.pulsanti, ModuloTrevon::Pulsanti::OK);
    EXPECT_EQ(r.avviso.icona, ModuloTrevon::Icona::Nessuna);
    EXPECT_EQ(r.avviso.testo,
              QStringLiteral("Impossibile gestire il database dei materiali.\n\nIl file distribuito con il "
                             "programma: \r") +
                  modello +
                  QStringLiteral("\r\nnon esiste.\n\nCopiare tale file nella directory di installazione del "
                                 "software o reinstallare lo stesso.\n"));
    // No archive file is created, yet the archive path keeps its computed value; queries then fail
    // with an "Errore N. " text and no record set.
    EXPECT_FALSE(QFile::exists(archivio));
    EXPECT_EQ(PercorsoDatabase, archivio);

    std::shared_ptr<RecordsetMateriali> rs;
    QString errore;
    ApriRecordset(rs, QStringLiteral("Select * from Legno "), errore);
    EXPECT_TRUE(errore.startsWith(QStringLiteral("Errore N. ")));
    EXPECT_EQ(rs, nullptr);
}

TEST_F(Provisioning, CopyFailureBeepsAndShowsTheCopyMessage)
{
    // Each case prepares the data folder and template paths in its own way; the only case puts a
    // plain file where the data folder must be created.
    struct Caso {
        const char* nome;
        void (*prepara)(const QString& dati, const QString& modello);
    };
    const Caso casi[] = {
        {"data folder taken by a file",
         [](const QString& dati, const QString& modello) {
             // A valid template is placed first, so the failure comes from the copy step and not
             // from a missing template.
             ASSERT_TRUE(QFile::copy(ModelloCostruito(), modello));
             QDir().mkpath(QFileInfo(dati).path());
             QFile f(dati);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // A separate temporary tree keeps this case off the fixture's own data and program
        // folders.
        QTemporaryDir altra;
        const QString app = altra.filePath(QStringLiteral("programma"));
        const QString d = altra.filePath(QStringLiteral("dati/Trevon-SL"));
        QDir().mkpath(app);
        ImpostaCartelle(app, d);
        caso.prepara(d, QDir(app).filePath(QStringLiteral("DalvexQOR.DEF")));

        AvvisiProva avvisi;
        InizializzaDatabaseMateriali();
        ASSERT_EQ(avvisi.ricevuti.size(), 1u);
        const auto& r = avvisi.ricevuti[0];
        const QString atteso = QDir(d).filePath(QStringLiteral("MaterialiQor.dms"));
        EXPECT_EQ(r.beepPrima, 1);
        EXPECT_EQ(r.avviso.titolo, QStringLiteral("ERRORE CREAZIONE DATABASE MATERIALI"));
        EXPECT_EQ(r.avviso.pulsanti, ModuloTrevon::Pulsanti::OK);
        EXPECT_EQ(r.avviso.icona, ModuloTrevon::Icona::Nessuna);
        // The message is a fixed opening naming the target file, then the copy error's
        // description, then two line feeds; a length above opening plus two shows the description
        // is not empty.
        const QString inizio = QStringLiteral("Impossibile gestire il database dei materiali.\n\nErrore nella "
                                              "inizializzazione dello stesso \r") +
                               atteso + QStringLiteral("\r\n");
        EXPECT_TRUE(r.avviso.testo.startsWith(inizio)) << r.avviso.testo.toStdString();
        EXPECT_TRUE(r.avviso.testo.endsWith(QStringLiteral("\n\n")));
        EXPECT_GT(r.avviso.testo.size(), inizio.size() + 2) << "the error description is missing";
        // Neither a partial archive file nor an open module connection may be left behind.
        EXPECT_FALSE(QFileInfo(atteso).isFile());
        EXPECT_FALSE(QSqlDatabase::database(QString::fromLatin1(NomeConnessione), false).isOpen());
    }
}

TEST_F(Provisioning, UnusableArchiveGivesTheOpenMessageAndIsLeftUntouched)
{
    struct Caso {
        const char* nome;
        // Each case writes an archive the module cannot use; the third builds a real SQLite file
        // with another table.
        QByteArray contenuto;   // empty: an SQLite file without the table
    };
    const Caso casi[] = {
        {"damaged file", QByteArray("Questo non e' un database.\n").repeated(200)},
        {"zero bytes", QByteArray("")},
        {"database without Legno", QByteArray()},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ASSERT_TRUE(QDir().mkpath(dati));
        // Cleared first so each case writes its own content into a fresh file.
        QFile::remove(archivio);
        // That case needs a valid SQLite header, so it is made through SQL rather than by writing
        // bytes.
        if (std::string(caso.nome) == "database without Legno") {
            EseguiSuFile(archivio, QStringLiteral("CREATE TABLE Altro (x INTEGER)"));
        } else {
            QFile f(archivio);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(caso.contenuto);
        }
        // Snapshot taken before start-up, with a valid template now present, to prove the bad
        // archive is neither replaced nor repaired.
        const QByteArray prima = Contenuto(archivio);
        mettiModello();

        AvvisiProva avvisi;
        InizializzaDatabaseMateriali();
        ASSERT_EQ(avvisi.ricevuti.size(), 1u);
        const auto& r = avvisi.ricevuti[0];
        // The open failure is reported without a beep, unlike the template and copy failures, and
        // it clears the archive path.
        EXPECT_EQ(r.beepPrima, 0);
        EXPECT_EQ(r.avviso.titolo, QStringLiteral("Sub: Apri Database Materiali"));
        EXPECT_EQ(r.avviso.pulsanti, ModuloTrevon::Pulsanti::OK);
        EXPECT_EQ(r.avviso.icona, ModuloTrevon::Icona::Nessuna);
        EXPECT_FALSE(r.avviso.testo.trimmed().isEmpty());
        EXPECT_EQ(PercorsoDatabase, QString());
        EXPECT_EQ(Contenuto(archivio), prima);

        // The program runs on without the archive: every query answers with an error text.
        std::shared_ptr<RecordsetMateriali> rs;
        QString errore;
        ApriRecordset(rs, QStringLiteral("Select * From Legno Where Numero=1"), errore);
        EXPECT_TRUE(errore.startsWith(QStringLiteral("Errore N. "))) << errore.toStdString();
        EXPECT_EQ(rs, nullptr);
        // The template is removed so the next case starts with none.
        QFile::remove(modello);
    }
}

// Opening a named but absent file must show the open message and leave the disk without it, even
// though SQLite creates missing files on open by default.
TEST_F(Provisioning, OpeningANamedFileThatIsMissingNeverCreatesIt)
{
    PercorsoDatabase = archivio;
    AvvisiProva avvisi;
    ApriDatabaseMateriali();
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    EXPECT_EQ(avvisi.ricevuti[0].avviso.titolo, QStringLiteral("Sub: Apri Database Materiali"));
    EXPECT_FALSE(QFile::exists(archivio));
    EXPECT_EQ(PercorsoDatabase, QString());
}

using Interrogazioni = ArchivioProva;

// The program sends three statement shapes: the whole table, one record by Numero, and Numero=0,
// which selects nothing because numbers are positive.
TEST_F(Interrogazioni, TheThreeStatementsOfTheProgram)
{
    apriArchivioCompleto();

    auto tutti = apri(QStringLiteral("Select * from Legno "));
    ASSERT_TRUE(tutti);
    EXPECT_EQ(tutti->RecordCount(), 24);
    // 15 names: the 13 material columns plus Numero and Tipologia.
    EXPECT_EQ(tutti->NomiCampi().size(), 15);   // the values and the timber type
    EXPECT_EQ(tutti->Campo(QStringLiteral("Numero")).toInt(), 1);
    EXPECT_EQ(tutti->Campo(QStringLiteral("Classe")).toString(), QStringLiteral("C14"));

    // Record 12's stored values, read back through named fields.
    auto uno = apri(QStringLiteral("Select * From Legno Where Numero=12"));
    ASSERT_TRUE(uno);
    EXPECT_EQ(uno->RecordCount(), 1);
    EXPECT_EQ(uno->Campo(QStringLiteral("Classe")).toString(), QStringLiteral("D24"));
    EXPECT_EQ(uno->Campo(QStringLiteral("Descrizione")).toString(), QStringLiteral("Legno Massiccio di Latifoglia D24"));
    EXPECT_DOUBLE_EQ(uno->Campo(QStringLiteral("Fc90k")).toDouble(), 4.9);
    EXPECT_DOUBLE_EQ(uno->Campo(QStringLiteral("rok")).toDouble(), 485);

    // An empty result still knows its columns, is at both BOF and end, and accepts AddNew, so a
    // new record can be added through it.
    auto vuoto = apri(QStringLiteral("Select * From Legno where Numero =0"));
    ASSERT_TRUE(vuoto);
    EXPECT_EQ(vuoto->RecordCount(), 0);
    EXPECT_TRUE(vuoto->BOF());
    EXPECT_TRUE(vuoto->Fine());
    EXPECT_EQ(vuoto->NomiCampi().size(), 15);   // ready to add into
    EXPECT_TRUE(vuoto->AddNew());
}

// A failing query keeps the caller's record set pointer and its current record, and replaces the
// error text rather than appending to it.
TEST_F(Interrogazioni, FailingQueryReturnsTheErrorTextAndLeavesTheRecordSetAlone)
{
    apriArchivioCompleto();
    auto rs = apri(QStringLiteral("Select * From Legno Where Numero=3"));
    ASSERT_TRUE(rs);
    const auto prima = rs;
    QString errore = QStringLiteral("vecchio");
    ApriRecordset(rs, QStringLiteral("Select * From Legname"), errore);
    EXPECT_EQ(rs, prima);
    EXPECT_EQ(rs->Campo(QStringLiteral("Numero")).toInt(), 3);
    // A missing table gives driver code 1 and the driver's message, which names the unknown table.
    EXPECT_TRUE(errore.startsWith(QStringLiteral("Errore N. 1 nella lettura del Database.\n\n")))
        << errore.toStdString();
    EXPECT_TRUE(errore.contains(QStringLiteral("Legname")));

    // With the archive closed, the same call fails again, and a description still follows the
    // blank line.
    ChiudiDatabaseMateriali();
    ApriRecordset(rs, QStringLiteral("Select * from Legno "), errore);
    EXPECT_EQ(rs, prima);
    EXPECT_TRUE(errore.startsWith(QStringLiteral("Errore N. ")));
    EXPECT_TRUE(errore.contains(QStringLiteral(" nella lettura del Database.\n\n")));
    // The text after the first "\n\n" is the description and must not be blank.
    EXPECT_FALSE(errore.section(QStringLiteral("\n\n"), 1).trimmed().isEmpty());
}

// An archive of the time before the timber type was a column gets it on open, filled from the
// words of each description where they name a type; no other value changes.
// Types were picked from substrings ("Abete non lamellare" became glulam, "Legno lamellare
// incollato (non massiccio)" solid timber). Whole words name a type; two types or a negation
// leave the material untyped, and the program says once how many it typed.
TEST_F(Provisioning, AnOlderArchiveGetsTheTimberTypeColumnWithItsDataUntouched)
{
    // Each description with the type expected from its words, 0 meaning untyped: five end typed (1
    // to 5) and five untyped, which are the two counts the message must give.
    struct Caso { const char* descrizione; int tipo; };
    const Caso casi[] = {
        {"legno massiccio C24", 1},
        {"Legno Lamellare GL24h", 2},
        {"Quercia stagionata", 0},                               // no word names a type
        {"Abete non lamellare", 0},                              // a negation
        {"Legno lamellare incollato (non massiccio)", 0},        // two types and a negation
        {"Massiccio e lamellare", 0},                            // two types
        {"Lamellarex di prova", 0},                              // not a whole word
        {"Pannello di FIBRE", 3},
        {"Compensato marino", 4},
        {"Pannelli CLT 5 strati", 5},
    };
    ASSERT_TRUE(QDir().mkpath(dati));
    // The older table shape: the same columns but no Tipologia.
    EseguiSuFile(archivio, QStringLiteral("CREATE TABLE Legno (Numero INTEGER PRIMARY KEY, Classe TEXT, Descrizione TEXT, "
                                          "Fmk REAL, Ft0k REAL, Ft90k REAL, Fc0k REAL, Fc90k REAL, Fvk REAL, E0mean REAL, "
                                          "E05 REAL, E90mean REAL, Gmean REAL, rok REAL)"));
    int numero = 0;
    for (const Caso& c : casi)
        EseguiSuFile(archivio, QStringLiteral("INSERT INTO Legno VALUES (%1, 'X', '%2', 24, 14.5, 0.4, 21, 8, 4, 11000, "
                                              "7400, 370, 690, 350)")
                                   .arg(++numero)
                                   .arg(QString::fromUtf8(c.descrizione)));
    // Each row's essential values are joined with "|" into one string, so one list comparison
    // covers every value of every row.
    const QString colonne = ColonneMateriale::Essenziali().join(QStringLiteral(" || '|' || "));
    const QVariantList prima = EseguiSuFile(archivio, QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM Legno"));
    {
        AvvisiProva avvisi;
        DatabaseMateriali::InizializzaDatabaseMateriali();
        ASSERT_EQ(avvisi.ricevuti.size(), 1u);
        const QString t = avvisi.ricevuti[0].avviso.testo;
        EXPECT_TRUE(t.contains(QStringLiteral("Materiali tipizzati dalle parole della descrizione: 5."))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Materiali lasciati senza Tipologia: 5 "))) << t.toStdString();
        avvisi.ricevuti.clear();
        // Once: the next opening has the column and says nothing.
        DatabaseMateriali::ApriDatabaseMateriali();
        EXPECT_TRUE(avvisi.ricevuti.empty());
    }
    ASSERT_FALSE(DatabaseMateriali::PercorsoDatabase.isEmpty());
    EXPECT_EQ(EseguiSuFile(archivio, QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM Legno")), prima);
    numero = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        ++numero;
        // ifnull maps a NULL type to 0, the "untyped" value of the cases.
        EXPECT_EQ(EseguiSuFile(archivio, QStringLiteral("SELECT ifnull(Tipologia, 0) FROM Legno WHERE Numero = %1").arg(numero)),
                  QVariantList({c.tipo}));
        // The program's own reader must return the same type the column holds.
        MaterialeAsta m;
        QString errore;
        ASSERT_TRUE(DatabaseMateriali::LeggiMateriale(numero, m, errore));
        EXPECT_EQ(m.tipologia, c.tipo);
        // An archive that cannot take the column types its materials by the same rule.
        EXPECT_EQ(Tipologia::DaDescrizione(QString::fromUtf8(c.descrizione)), c.tipo);
    }
}

// An archive whose type column stopped at 4 takes the CLT type (5) once opened, every value kept.
TEST_F(Provisioning, AnArchiveWithTypesUpToFourAcceptsCltOnceOpened)
{
    ASSERT_TRUE(QDir().mkpath(dati));
    // A typed table whose CHECK stops at 4; record 2 has no type yet.
    EseguiSuFile(archivio, QStringLiteral("CREATE TABLE Legno (Numero INTEGER PRIMARY KEY CHECK (Numero > 0), Classe TEXT, "
                                          "Descrizione TEXT, Fmk REAL, Ft0k REAL, Ft90k REAL, Fc0k REAL, Fc90k REAL, "
                                          "Fvk REAL, E0mean REAL, E05 REAL, E90mean REAL, Gmean REAL, rok REAL, "
                                          "Tipologia INTEGER CHECK (Tipologia BETWEEN 1 AND 4))"));
    EseguiSuFile(archivio, QStringLiteral("INSERT INTO Legno VALUES (1, 'C24', 'Legno Massiccio C24', 24, 14.5, 0.4, 21, "
                                          "2.5, 4, 11000, 7400, 370, 690, 350, 1), (2, 'CL24h', 'Pannello X', 24, "
                                          "14, 0.4, 21, 2.5, 4, 11600, 9700, 370, 650, 350, NULL)"));
    // What rebuilding the table used to drop or leave broken: a UNIQUE index, a trigger, a view.
    EseguiSuFile(archivio, QStringLiteral("CREATE UNIQUE INDEX ClasseUnica ON Legno (Classe)"));
    EseguiSuFile(archivio, QStringLiteral("CREATE TABLE Registro (Numero INTEGER)"));
    EseguiSuFile(archivio, QStringLiteral("CREATE TRIGGER NuovoMateriale AFTER INSERT ON Legno BEGIN "
                                          "INSERT INTO Registro VALUES (new.Numero); END"));
    EseguiSuFile(archivio, QStringLiteral("CREATE VIEW Lamellari AS SELECT Numero, Classe FROM Legno WHERE Tipologia = 2"));
    // One string per row, ordered by Numero, covering the number, class, description, a strength
    // value and the type.
    const QString tutte = QStringLiteral("SELECT Numero || '|' || Classe || '|' || Descrizione || '|' || Fc0k || '|' || "
                                         "ifnull(Tipologia, 0) FROM Legno ORDER BY Numero");
    const QVariantList prima = EseguiSuFile(archivio, tutte);
    {
        AvvisiProva nessunAvviso;
        DatabaseMateriali::InizializzaDatabaseMateriali();
    }
    ASSERT_FALSE(DatabaseMateriali::PercorsoDatabase.isEmpty());
    EXPECT_EQ(EseguiSuFile(archivio, tutte), prima);
    // This update passes only if the opening widened the CHECK; reading it back as CLT proves it
    // took effect.
    EseguiSuFile(archivio, QStringLiteral("UPDATE Legno SET Tipologia = 5 WHERE Numero = 2"));
    MaterialeAsta m;
    QString errore;
    ASSERT_TRUE(DatabaseMateriali::LeggiMateriale(2, m, errore)) << errore.toStdString();
    EXPECT_EQ(m.tipologia, Tipologia::CLT);
    // In LIKE, "_" matches any one character, so this finds any object named Legno plus at least
    // one more character, such as a leftover work table.
    EXPECT_EQ(EseguiSuFile(archivio, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE 'Legno_%'")),
              QVariantList({0}));
    // The index, view and trigger made before start-up all still exist under their names.
    EXPECT_EQ(EseguiSuFile(archivio, QStringLiteral("SELECT name FROM sqlite_master WHERE type <> 'table' ORDER BY name")),
              QVariantList({QStringLiteral("ClasseUnica"), QStringLiteral("Lamellari"), QStringLiteral("NuovoMateriale")}));
    EXPECT_TRUE(EseguiSuFile(archivio, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Legno'"))
                    .value(0).toString().contains(QStringLiteral("BETWEEN 1 AND 5")));
    // A fresh insert shows the trigger still fires and the view still reads Legno.
    EseguiSuFile(archivio, QStringLiteral("INSERT INTO Legno (Numero, Classe, Tipologia) VALUES (3, 'GL28h', 2)"));
    EXPECT_EQ(EseguiSuFile(archivio, QStringLiteral("SELECT Numero FROM Registro")), QVariantList({3})) << "the trigger";
    EXPECT_EQ(EseguiSuFile(archivio, QStringLiteral("SELECT Classe FROM Lamellari")), QVariantList({QStringLiteral("GL28h")}))
        << "the view";
    {
        // Its own connection, scoped before removeDatabase, tests the UNIQUE index on Classe
        // against the row just added.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("doppio"));
        db.setDatabaseName(archivio);
        ASSERT_TRUE(db.open());
        QSqlQuery doppio(db);
        EXPECT_FALSE(doppio.exec(QStringLiteral("INSERT INTO Legno (Numero, Classe) VALUES (4, 'GL28h')")))
            << "the UNIQUE index";
        doppio.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("doppio"));
}

// A damaged template is found before it is copied: no damaged archive is made from it.
TEST_F(Provisioning, ADamagedTemplateIsNotCopied)
{
    // Two damaged templates: bytes that are not SQLite, and a folder at the template's path.
    for (const char* caso : {"garbage", "folder"}) {
        SCOPED_TRACE(caso);
        // Both removals run so either leftover from the previous case is cleared.
        QFile::remove(modello);
        QDir(modello).removeRecursively();
        if (std::string(caso) == "folder") {
            ASSERT_TRUE(QDir().mkpath(modello));
        } else {
            QFile f(modello);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("non un database ").repeated(100));
        }
        AvvisiProva avvisi;
        InizializzaDatabaseMateriali();
        ASSERT_EQ(avvisi.ricevuti.size(), 1u);
        const QString& t = avvisi.ricevuti[0].avviso.testo;
        // The message names the template with native separators and tells the user to reinstall.
        EXPECT_TRUE(t.contains(QDir::toNativeSeparators(modello) + QStringLiteral("\nè danneggiato: "))) << t.toStdString();
        EXPECT_TRUE(t.endsWith(QStringLiteral("Reinstallare il programma per ripristinarlo.")));
        EXPECT_FALSE(QFileInfo::exists(archivio));
        // Either no archive path is set or it points to no file: no archive was made from the
        // damaged template.
        EXPECT_EQ(PercorsoDatabase.isEmpty() || !QFileInfo::exists(PercorsoDatabase), true);
    }
}

// A lock held by another program for longer than the driver's 5 s used to leave the program
// without its archive until restarted: it is waited for a while longer.
TEST_F(Provisioning, AnArchiveLockedForSomeSecondsIsWaitedFor)
{
    apriArchivioCompleto();
    DatabaseMateriali::ChiudiDatabaseMateriali();
    // The other program's thread says whether it holds the lock; it never asserts, so a
    // failed open ends the test instead of leaving it waiting.
    enum Stato { InAttesa, Bloccato, Fallito };
    // Shared across threads, so atomic; it moves once from InAttesa to Bloccato or Fallito.
    std::atomic<int> stato{InAttesa};
    std::thread altroProgramma([&] {
        {
            // The thread opens its own connection, since a Qt SQL connection is used only from the
            // thread that made it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("blocco"));
            db.setDatabaseName(archivio);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
                    stato = Bloccato;
                    // 6.5 s keeps the exclusive lock past the driver's 5 s wait.
                    std::this_thread::sleep_for(std::chrono::milliseconds(6500));
                    q.exec(QStringLiteral("COMMIT"));
                }
                q.finish();
            }
            if (stato != Bloccato)
                stato = Fallito;
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("blocco"));
    });
    // Start-up must begin only once the lock is really held, or it would open an unlocked file and
    // prove nothing.
    while (stato == InAttesa)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The thread is joined before FAIL returns: destroying a still-joinable std::thread calls
    // std::terminate.
    if (stato == Fallito) {
        altroProgramma.join();
        FAIL() << "the other program could not lock the archive";
    }
    AvvisiProva nessunAvviso;
    DatabaseMateriali::InizializzaDatabaseMateriali();
    // Joined before the check, so the lock has been released whatever the outcome.
    altroProgramma.join();
    // A non-empty path shows start-up waited out the lock instead of giving up.
    EXPECT_FALSE(PercorsoDatabase.isEmpty());
}

// The open message says, in Italian, which file and what to do.
TEST_F(Provisioning, TheOpenMessageNamesTheFileAndWhatToDo)
{
    // An archive that is not a database, with a valid template present, so only the open step can
    // fail.
    ASSERT_TRUE(QDir().mkpath(dati));
    {
        QFile f(archivio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Questo non e' un database.\n").repeated(200));
    }
    mettiModello();
    AvvisiProva avvisi;
    InizializzaDatabaseMateriali();
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    const QString& t = avvisi.ricevuti[0].avviso.testo;
    // The text begins with the file's native path on its own line, then states the cause and that
    // the next start will recreate the archive from the template.
    EXPECT_TRUE(t.startsWith(QStringLiteral("Impossibile aprire l'archivio dei materiali:\n") + QDir::toNativeSeparators(archivio)))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Il file è danneggiato o non è un archivio dei materiali.")));
    EXPECT_TRUE(t.contains(QStringLiteral("al prossimo avvio sarà ricreato dal modello")));
}
