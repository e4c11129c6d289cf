/*
 * Tests the material recordset against a real archive file: a query opens a snapshot sorted by
 * Numero, and the tests then cover moving through it with BOF and Fine, editing through AddNew,
 * ImpostaCampo and Update, Delete, the begins-with filter and the search, bookmarks, and the table
 * model built on the set. Most checks compare the set's own view with what EseguiSuFile and
 * contaSuFile read straight from the file, so a write must show both in the set and on disk.
 * Changes made directly on the file after opening test that the snapshot stays as it was until the
 * set is opened again.
 */
#include "materials/ArchivioProva.h"
#include "materials/ModelloMateriali.h"

#include <QLocale>

using namespace DatabaseMateriali;

namespace {

// One state of the filter box and of the search box.
struct Passo {
    // Texts are turned into QString with fromUtf8 before being handed to Filtra; an empty text
    // means no filter or no search.
    const char* filtro;
    const char* cerca;
};

// Fixture on the complete archive. The counts and bookmarks below expect 24 Legno records numbered
// 1 to 24: 1-10 conifer, 11-18 broadleaf, 19-24 glued laminated.
class Recordset : public ArchivioProva {
protected:
    void SetUp() override
    {
        // The base SetUp runs first and apriArchivioCompleto runs after it.
        ArchivioProva::SetUp();
        apriArchivioCompleto();
    }

    // Walks the set from MoveFirst until Fine, so it lists only the rows that the current filter
    // and search keep. It leaves the set past its last record, so a caller that needs a current
    // record must move the set again.
    static QList<int> numeri(RecordsetMateriali& rs)
    {
        QList<int> n;
        for (rs.MoveFirst(); !rs.Fine(); rs.MoveNext())
            n << rs.Campo(QStringLiteral("Numero")).toInt();
        return n;
    }

    // A new record through AddNew / ImpostaCampo / Update.
    static bool aggiungi(RecordsetMateriali& rs, int numero, const QString& descrizione)
    {
        // The && chain stops at the first step that fails, so Update runs only after AddNew and
        // all four fields are accepted, and a false result does not say which step failed. Fmk is
        // given as comma text, and the class is always X, which the search tests rely on.
        return rs.AddNew() && rs.ImpostaCampo(QStringLiteral("Numero"), numero) &&
               rs.ImpostaCampo(QStringLiteral("Classe"), QStringLiteral("X")) &&
               rs.ImpostaCampo(QStringLiteral("Descrizione"), descrizione) &&
               rs.ImpostaCampo(QStringLiteral("Fmk"), QStringLiteral("12,5")) && rs.Update();
    }
};

}  // namespace

TEST_F(Recordset, SortedByNumeroWhateverTheQueryOrder)
{
    // The query asks for descending order, but the set still comes back ascending by Numero.
    auto rs = apri(QStringLiteral("Select * from Legno order by Numero desc"));
    ASSERT_TRUE(rs);
    const QList<int> n = numeri(*rs);
    ASSERT_EQ(n.size(), 24);
    EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
}

TEST_F(Recordset, MovesStopAtBeginningAndEnd)
{
    // A set that holds exactly records 1, 2 and 3.
    auto rs = apri(QStringLiteral("Select * from Legno where Numero <= 3"));
    ASSERT_TRUE(rs);
    // A set that has just been opened sits on its first record, not before it.
    EXPECT_FALSE(rs->BOF());
    EXPECT_EQ(rs->Campo(QStringLiteral("Numero")).toInt(), 1);   // opens on the first record
    rs->MoveLast();
    EXPECT_EQ(rs->Campo(QStringLiteral("Numero")).toInt(), 3);
    // Moving past the last record sets Fine, and fields then read as invalid QVariants, not as
    // null ones.
    rs->MoveNext();
    EXPECT_TRUE(rs->Fine());
    EXPECT_FALSE(rs->Campo(QStringLiteral("Numero")).isValid());
    // A second MoveNext at the end keeps the set at the end, and a single MovePrevious brings it
    // back to record 3.
    rs->MoveNext();
    EXPECT_TRUE(rs->Fine());
    rs->MovePrevious();
    EXPECT_EQ(rs->Campo(QStringLiteral("Numero")).toInt(), 3);
    rs->MoveFirst();
    // MovePrevious from the first record goes before the start: BOF is true and Fine stays false.
    // These are two separate states.
    rs->MovePrevious();
    EXPECT_TRUE(rs->BOF());
    EXPECT_FALSE(rs->Fine());
    rs->MoveNext();
    EXPECT_EQ(rs->Campo(QStringLiteral("Numero")).toInt(), 1);
    // An unknown field name gives an invalid value, not an error or a null.
    EXPECT_FALSE(rs->Campo(QStringLiteral("NonEsiste")).isValid());
}

TEST_F(Recordset, NullFieldReadsAsNull)
{
    // The NULLs are written to the file before the set is opened, so the snapshot reads them.
    EseguiSuFile(archivio, QStringLiteral("UPDATE Legno SET Fvk = NULL, Classe = NULL WHERE Numero = 5"));
    auto rs = apri(QStringLiteral("Select * From Legno Where Numero=5"));
    ASSERT_TRUE(rs);
    // Null, meaning a stored NULL, is distinct from the invalid value that a missing field or the
    // end position returns.
    EXPECT_TRUE(rs->Campo(QStringLiteral("Fvk")).isNull());
    EXPECT_TRUE(rs->Campo(QStringLiteral("Classe")).isNull());
    EXPECT_FALSE(rs->Campo(QStringLiteral("Fmk")).isNull());
}

TEST_F(Recordset, AddNewUpdateWritesAtOnceThroughBoundParameters)
{
    // Numero 0 matches no record, so the set starts empty and takes the new record.
    auto rs = apri(QStringLiteral("Select * From Legno where Numero =0"));
    ASSERT_TRUE(rs);
    // The text holds quotes, a semicolon and a second statement. Reading it back verbatim at the
    // end shows that the value was bound as a parameter and never became part of the SQL text.
    const QString insidiosa = QStringLiteral("Legno Massiccio d'abete'); DROP TABLE Legno; --");
    ASSERT_TRUE(rs->AddNew());
    // Right after AddNew, every field of the pending record is null until it is set.
    EXPECT_TRUE(rs->Campo(QStringLiteral("Numero")).isNull());
    // Numero is accepted as text and converted: "25" becomes 25. Fmk "24,5" is read with a comma
    // decimal and stored as the real 24.5, as the typeof check confirms.
    ASSERT_TRUE(rs->ImpostaCampo(QStringLiteral("Numero"), QStringLiteral("25")));
    ASSERT_TRUE(rs->ImpostaCampo(QStringLiteral("Classe"), QStringLiteral("C24'")));
    ASSERT_TRUE(rs->ImpostaCampo(QStringLiteral("Descrizione"), insidiosa));
    ASSERT_TRUE(rs->ImpostaCampo(QStringLiteral("Fmk"), QStringLiteral("24,5")));
    ASSERT_TRUE(rs->ImpostaCampo(QStringLiteral("rok"), 350.0));
    ASSERT_TRUE(rs->Update()) << rs->Errore().toStdString();
    // After Update the new record is in the set, which goes from 0 to 1 rows, and it is the
    // current record.
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Campo(QStringLiteral("Numero")).toInt(), 25);

    // contaSuFile with no condition counts every row on the file: 24 plus the new one.
    EXPECT_EQ(contaSuFile(), 25);
    EXPECT_EQ(EseguiSuFile(archivio, QStringLiteral("SELECT Descrizione FROM Legno WHERE Numero=25")).value(0).toString(),
              insidiosa);
    EXPECT_DOUBLE_EQ(EseguiSuFile(archivio, QStringLiteral("SELECT Fmk FROM Legno WHERE Numero=25")).value(0).toDouble(),
                     24.5);
    EXPECT_EQ(EseguiSuFile(archivio, QStringLiteral("SELECT typeof(Fmk) FROM Legno WHERE Numero=25")).value(0).toString(),
              QStringLiteral("real"));
    // Fvk was never set, so the stored field stays NULL.
    EXPECT_TRUE(EseguiSuFile(archivio, QStringLiteral("SELECT Fvk FROM Legno WHERE Numero=25")).value(0).isNull());
}

// The program makes Italian the default locale at start-up (for Qt's dialogs): a value typed
// into a field reads as it did under the system's locale ("1.500" is not 1500 under C).
TEST_F(Recordset, AFieldReadsTheSameUnderTheProgramsDefaultLocale)
{
    auto rs = apri(QStringLiteral("Select * from Legno where Numero = 1"));
    ASSERT_TRUE(rs);
    // A pending new record receives the test values; CancelUpdate at the end discards it, so
    // nothing is written.
    ASSERT_TRUE(rs->AddNew());
    // Returns both whether the text was accepted and the value read back, or an invalid value on
    // refusal. One comparison then covers both acceptance and the parsed number.
    auto letto = [&rs](const QString& testo) {
        const bool accettato = rs->ImpostaCampo(QStringLiteral("Fmk"), testo);   // refused in both or in neither
        return QVariantList{accettato, accettato ? rs->Campo(QStringLiteral("Fmk")) : QVariant()};
    };
    // The default locale is saved so that it can be restored. The loop uses only EXPECT, so a
    // failure still reaches the restore and later tests are not affected.
    const QLocale prima;
    // Texts to try: grouping separators, a comma decimal, grouped with a comma decimal, a
    // malformed grouping, and a plain integer.
    for (const char* testo : {"1.500", "1,5", "12.345,5", "1.234.5", "7"}) {
        SCOPED_TRACE(testo);
        QLocale::setDefault(QLocale::system());
        const QVariant sistema = letto(QString::fromLatin1(testo));
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        const QVariant italiano = letto(QString::fromLatin1(testo));
        EXPECT_EQ(italiano, sistema);
    }
    QLocale::setDefault(prima);
    rs->CancelUpdate();
}

TEST_F(Recordset, DuplicateOrInvalidNumberIsRefusedAndNothingIsLost)
{
    auto rs = apri(QStringLiteral("Select * From Legno where Numero =0"));
    ASSERT_TRUE(rs);
    // The file's bytes before the test. They are compared at the end to show that no refused
    // attempt changed the file at all.
    const QByteArray prima = Contenuto(archivio);

    struct Caso {
        const char* nome;
        QVariant numero;
        QString motivo;   // the Italian sentence of the refusal
    };
    // Number 12 is already in the archive, and 0 and -3 are not positive. Each one is accepted by
    // ImpostaCampo and refused only at Update, each with its own Italian reason.
    const Caso casi[] = {
        {"number in use", QVariant(12), QStringLiteral("Il numero del materiale è già assegnato")},
        {"zero", QVariant(0), QStringLiteral("maggiore di zero")},
        {"negative", QVariant(-3), QStringLiteral("maggiore di zero")},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ASSERT_TRUE(rs->AddNew());
        ASSERT_TRUE(rs->ImpostaCampo(QStringLiteral("Numero"), caso.numero));
        ASSERT_TRUE(rs->ImpostaCampo(QStringLiteral("Classe"), QStringLiteral("Doppione")));
        EXPECT_FALSE(rs->Update());
        EXPECT_TRUE(rs->Errore().contains(caso.motivo)) << rs->Errore().toStdString();
        // A refused Update keeps the edit pending. Only CancelUpdate clears it, and the set stays
        // empty.
        EXPECT_TRUE(rs->ModificaInSospeso());
        rs->CancelUpdate();
        EXPECT_FALSE(rs->ModificaInSospeso());
        EXPECT_EQ(rs->RecordCount(), 0);
    }
    EXPECT_EQ(contaSuFile(), 24);
    // The existing record 12 keeps its class, so the refused duplicate did not overwrite it.
    EXPECT_EQ(EseguiSuFile(archivio, QStringLiteral("SELECT Classe FROM Legno WHERE Numero=12")).value(0).toString(),
              QStringLiteral("D24"));

    // Values that are no whole number never reach the database.
    ASSERT_TRUE(rs->AddNew());
    // Texts that are not numbers, and non-whole values for Numero, are refused as soon as
    // ImpostaCampo is called, with an error text, before any Update.
    EXPECT_FALSE(rs->ImpostaCampo(QStringLiteral("Numero"), QStringLiteral("abc")));
    EXPECT_FALSE(rs->ImpostaCampo(QStringLiteral("Numero"), 2.5));
    EXPECT_FALSE(rs->ImpostaCampo(QStringLiteral("Fmk"), QStringLiteral("dodici")));
    EXPECT_FALSE(rs->Errore().isEmpty());
    // Numero was never accepted, so Update still refuses.
    EXPECT_FALSE(rs->Update());   // Numero still empty
    rs->CancelUpdate();
    EXPECT_EQ(Contenuto(archivio), prima);
}

TEST_F(Recordset, ChangingACurrentRecordToANumberInUseIsRefused)
{
    auto rs = apri(QStringLiteral("Select * from Legno "));
    ASSERT_TRUE(rs);
    // SetBookmark given a Numero makes that record current.
    ASSERT_TRUE(rs->SetBookmark(7));
    // Changing 7 to 8, a number that is in use, is accepted while pending. The pending description
    // reads back through Campo before Update.
    ASSERT_TRUE(rs->ImpostaCampo(QStringLiteral("Numero"), 8));
    ASSERT_TRUE(rs->ImpostaCampo(QStringLiteral("Descrizione"), QStringLiteral("cambiata")));
    EXPECT_EQ(rs->Campo(QStringLiteral("Descrizione")).toString(), QStringLiteral("cambiata"));
    EXPECT_FALSE(rs->Update());
    // CancelUpdate puts back both the old number and the old description. The file still has 7 as
    // C27 and 8 as C30.
    rs->CancelUpdate();
    EXPECT_EQ(rs->Campo(QStringLiteral("Numero")).toInt(), 7);
    EXPECT_EQ(rs->Campo(QStringLiteral("Descrizione")).toString(), QStringLiteral("Legno Massiccio di Conifera C27"));
    EXPECT_EQ(EseguiSuFile(archivio, QStringLiteral("SELECT Classe FROM Legno WHERE Numero IN (7, 8) ORDER BY Numero")),
              (QVariantList{QStringLiteral("C27"), QStringLiteral("C30")}));
}

TEST_F(Recordset, ModifyWritesTheCurrentRecordAndKeepsTheSetSorted)
{
    auto rs = apri(QStringLiteral("Select * from Legno "));
    ASSERT_TRUE(rs);
    ASSERT_TRUE(rs->SetBookmark(3));
    // Renumbering record 3 to 30 updates that row in place: the total stays 24 and no row is left
    // with Numero 3.
    ASSERT_TRUE(rs->ImpostaCampo(QStringLiteral("Numero"), 30));
    ASSERT_TRUE(rs->ImpostaCampo(QStringLiteral("Fvk"), QStringLiteral("3,6")));
    ASSERT_TRUE(rs->Update()) << rs->Errore().toStdString();
    EXPECT_EQ(rs->Campo(QStringLiteral("Numero")).toInt(), 30);   // the changed record stays current
    // A field that was not edited (Classe C18) keeps its value after the rewrite.
    EXPECT_EQ(rs->Campo(QStringLiteral("Classe")).toString(), QStringLiteral("C18"));
    const QList<int> n = numeri(*rs);
    // The set is sorted again after the write, so 30 moves from third place to last.
    EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
    EXPECT_EQ(n.last(), 30);
    EXPECT_EQ(contaSuFile(QStringLiteral("Numero=3")), 0);
    EXPECT_DOUBLE_EQ(EseguiSuFile(archivio, QStringLiteral("SELECT Fvk FROM Legno WHERE Numero=30")).value(0).toDouble(),
                     3.6);
    EXPECT_EQ(contaSuFile(), 24);
}

TEST_F(Recordset, DeleteTouchesOnlyTheCurrentRecord)
{
    auto rs = apri(QStringLiteral("Select * from Legno "));
    ASSERT_TRUE(rs);
    ASSERT_TRUE(rs->SetBookmark(12));
    // Deleting 12 makes the next record, 13, current, and the set and the file each lose exactly
    // one row.
    ASSERT_TRUE(rs->Delete()) << rs->Errore().toStdString();
    EXPECT_EQ(rs->Campo(QStringLiteral("Numero")).toInt(), 13);   // the next record is current
    EXPECT_EQ(rs->RecordCount(), 23);
    EXPECT_EQ(contaSuFile(), 23);
    EXPECT_EQ(contaSuFile(QStringLiteral("Numero=12")), 0);
    // The neighbours 11 and 13 are still on the file.
    EXPECT_EQ(contaSuFile(QStringLiteral("Numero IN (11, 13)")), 2);

    // Deleting the last record leaves the set at Fine. A Delete with no current record then fails
    // with a text and changes nothing, so the file stays at 22.
    rs->MoveLast();
    ASSERT_TRUE(rs->Delete());
    EXPECT_TRUE(rs->Fine());
    EXPECT_FALSE(rs->Delete());   // no current record: nothing happens
    EXPECT_FALSE(rs->Errore().isEmpty());
    EXPECT_EQ(contaSuFile(), 22);
}

TEST_F(Recordset, DeleteOfARecordGoneFromTheDatabaseReportsItAndKeepsTheRest)
{
    auto rs = apri(QStringLiteral("Select * from Legno "));
    ASSERT_TRUE(rs);
    // Record 1, current since the set was opened, is removed from the file behind the set's back.
    // Its Delete then fails with a text, and the other 23 rows are kept.
    EseguiSuFile(archivio, QStringLiteral("DELETE FROM Legno WHERE Numero=1"));
    EXPECT_FALSE(rs->Delete());
    EXPECT_FALSE(rs->Errore().isEmpty());
    EXPECT_EQ(contaSuFile(), 23);
}

TEST_F(Recordset, DescriptionFilterIsACaseInsensitiveLiteralPrefix)
{
    auto aggiunte = apri(QStringLiteral("Select * From Legno where Numero =0"));
    ASSERT_TRUE(aggiunte);
    // Five new records bring the archive to 29. They hold a quote, a percent sign, an underscore
    // and a non-ASCII capital È, to test literal and case-insensitive matching.
    ASSERT_TRUE(aggiungi(*aggiunte, 30, QStringLiteral("L'abete rosso")));
    ASSERT_TRUE(aggiungi(*aggiunte, 31, QStringLiteral("Labirinto")));
    ASSERT_TRUE(aggiungi(*aggiunte, 32, QStringLiteral("100% rovere")));
    ASSERT_TRUE(aggiungi(*aggiunte, 33, QStringLiteral("_sottolineato")));
    ASSERT_TRUE(aggiungi(*aggiunte, 34, QStringLiteral("Legno massiccio ÈRBA")));

    auto rs = apri(QStringLiteral("Select * from Legno "));
    ASSERT_TRUE(rs);
    rs->MoveLast();
    struct Caso {
        QString inizio;
        QList<int> attesi;   // empty list: count only
        int quanti;
    };
    QList<int> conifere, latifoglie, lamellari;
    for (int i = 1; i <= 10; ++i) conifere << i;
    for (int i = 11; i <= 18; ++i) latifoglie << i;
    for (int i = 19; i <= 24; ++i) lamellari << i;
    // Prefix matching ignores case. For example, "Legno massiccio" matches 10 conifer, 8 broadleaf
    // and record 34, which makes 19. "L'" matches only 30, not "Labirinto". "%" and "L_g" match
    // nothing, so neither acts as a wildcard. "è" matches "È".
    const Caso casi[] = {
        {QStringLiteral("legno massiccio di c"), conifere, 10},
        {QStringLiteral("LEGNO MASSICCIO DI LATIFOGLIA"), latifoglie, 8},
        {QStringLiteral("Legno Lamellare"), lamellari, 6},
        {QStringLiteral("Legno massiccio"), {}, 19},
        {QStringLiteral("l'ab"), {30}, 1},
        {QStringLiteral("L'"), {30}, 1},
        {QStringLiteral("100%"), {32}, 1},
        {QStringLiteral("%"), {}, 0},
        {QStringLiteral("_"), {33}, 1},
        {QStringLiteral("L_g"), {}, 0},
        {QStringLiteral("Legno massiccio è"), {34}, 1},
        {QStringLiteral("Legno "), {}, 25},
        {QStringLiteral(""), {}, 29},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.inizio.toStdString());
        rs->FiltraDescrizione(caso.inizio);
        // Filtro returns the text exactly as it was given.
        EXPECT_EQ(rs->Filtro(), caso.inizio);
        EXPECT_EQ(rs->RecordCount(), caso.quanti);
        if (!caso.attesi.isEmpty()) {
            EXPECT_EQ(numeri(*rs), caso.attesi);
        }
        rs->MoveFirst();
        // On an empty view, MoveFirst goes straight to Fine.
        EXPECT_EQ(rs->Fine(), caso.quanti == 0);
    }
    // Filtering neither reads nor writes the file, so the five additions still make 29 rows.
    EXPECT_EQ(contaSuFile(), 29);   // filtering reads and writes nothing
}

// The search finds a class or any part of a description, ignoring case, every character
// literal; it narrows the begins-with filter, which stays as it is.
TEST_F(Recordset, SearchFindsAClassOrAnyPartOfTheDescription)
{
    auto aggiunte = apri(QStringLiteral("Select * From Legno where Numero =0"));
    ASSERT_TRUE(aggiunte);
    // Record 30 gets class X from aggiungi and a description with a literal percent sign.
    ASSERT_TRUE(aggiungi(*aggiunte, 30, QStringLiteral("Castagno 100% italiano")));
    auto rs = apri(QStringLiteral("Select * from Legno "));
    ASSERT_TRUE(rs);
    struct Caso {
        const char* filtro;
        const char* cerca;
        QList<int> attesi;
    };
    // Each case gives the filter, the search and the Numero list that the set must show in order.
    const Caso casi[] = {
        {"", "c24", {6}},                      // class and description of C24
        {"", "GL24h", {19}},
        {"", "gl24", {19, 22}},
        {"", "Lamellare", {19, 20, 21, 22, 23, 24}},
        {"", "combinato", {22, 23, 24}},
        {"", "  castagno ", {30}},             // blanks around the text do not count
        {"", "100%", {30}},
        {"", "%", {30}},                        // literal, not a wildcard
        {"", "_", {}},
        {"", "X", {30}},                        // the class the helper gives
        {"Legno Massiccio di L", "D3", {13, 14}},
        {"Legno Lamellare", "c24", {}},         // both must hold
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.filtro) + " / " + c.cerca);
        rs->FiltraDescrizione(QString::fromUtf8(c.filtro));
        rs->Cerca(QString::fromUtf8(c.cerca));
        // Ricerca keeps the search text with the spaces around it removed, so "  castagno " is
        // stored as "castagno".
        EXPECT_EQ(rs->Ricerca(), QString::fromUtf8(c.cerca).trimmed());
        EXPECT_EQ(numeri(*rs), c.attesi);
    }
    rs->FiltraDescrizione(QString());
    // A search made only of spaces counts as empty and removes the search. With the filter cleared
    // too, all 25 rows are back.
    rs->Cerca(QStringLiteral("   "));
    EXPECT_EQ(rs->RecordCount(), 25) << "an empty search removes it";
}

// Keystroke by keystroke, growing texts narrow the view already shown and shorter ones look
// at every row again: after each step the rows are those a set opened afresh keeps with the
// same filter and search, a write in between included.
TEST_F(Recordset, TypingAndErasingKeepTheRowsOfAFreshFilter)
{
    auto aggiunte = apri(QStringLiteral("Select * From Legno where Numero =0"));
    ASSERT_TRUE(aggiunte);
    // Two descriptions that differ only by case, plus " c24", on records 30 and 31.
    ASSERT_TRUE(aggiungi(*aggiunte, 30, QStringLiteral("Legno massiccio ÈRBA")));
    ASSERT_TRUE(aggiungi(*aggiunte, 31, QStringLiteral("legno massiccio èrba c24")));
    auto rs = apri(QStringLiteral("Select * from Legno "));
    ASSERT_TRUE(rs);
    // 34 steps that lengthen and shorten the filter and the search, in both directions, including
    // clearing each and typing again.
    const Passo passi[] = {
        {"L", ""}, {"Le", ""}, {"Legno massiccio ", ""}, {"Legno massiccio è", ""}, {"Legno massiccio È", "c"},
        {"Legno massiccio È", "c2"}, {"Legno massiccio È", "c24"}, {"Legno massiccio È", "c2"}, {"Legno massiccio", "c2"},
        {"Legno massiccio di l", "c2"}, {"Legno massiccio di l", "D"}, {"Legno massiccio di l", "D3"}, {"", "D3"},
        {"", ""}, {"l", "gl"}, {"le", "gl24"}, {"leg", "gl24h"}, {"le", "gl24h"}, {"le", "gl24"}, {"l", "gl"},
        {"L", "gl"}, {"La", ""}, {"L", ""}, {"", ""}, {"L", ""}, {"La", ""}, {"L", ""},
        {"Le", ""}, {"Leg", "c"}, {"Le", ""}, {"L", ""}, {"", ""}, {"", "c"}, {"", ""},
    };
    int k = 0;
    for (const Passo& p : passi) {
        SCOPED_TRACE(std::string(p.filtro) + " / " + p.cerca);
        // A record rewritten mid-way, the second time just before a backspace: its new
        // description counts at once.
        if (++k == 8 || k == 31) {
            // The rewrite goes through rs itself, the filtered set under test, so that set must
            // take the change into account.
            ASSERT_TRUE(rs->SetBookmark(31));
            ASSERT_TRUE(rs->ImpostaCampo(QStringLiteral("Descrizione"),
                                         QString::fromUtf8(k == 8 ? "Legno massiccio èrba C2x" : "Abete")));
            ASSERT_TRUE(rs->Update());
        }
        rs->Filtra(QString::fromUtf8(p.filtro), QString::fromUtf8(p.cerca));
        // A new set opened at each step is the reference: the set that has been narrowed step by
        // step must show exactly its rows.
        auto nuovo = apri(QStringLiteral("Select * from Legno "));
        ASSERT_TRUE(nuovo);
        nuovo->Filtra(QString::fromUtf8(p.filtro), QString::fromUtf8(p.cerca));
        EXPECT_EQ(numeri(*rs), numeri(*nuovo));
    }
}

// An archive past the sizes a small one keeps in dictionaries: the numbers, the descriptions
// (Latin-1 letters beyond ASCII, one character past Latin-1, nulls) read, sort, filter and
// write as the plain texts say.
TEST_F(Recordset, ALargeArchiveReadsFiltersAndWritesAsItsTextsSay)
{
    struct Materiale {
        int numero;
        QString descrizione;   // null: a null field
    };
    std::vector<Materiale> materiali;
    // 70,000 records, numbered 100 to 70099. The first rule that matches wins. For example, 1003
    // is null, 50000 is Łarice, 507 becomes "ſabK n.507", 711 is "Ab", and 100 takes inizio[1],
    // giving "érable ß n.100".
    for (int i = 100; i < 70100; ++i) {
        const QString inizio[] = {QStringLiteral("Érable"), QStringLiteral("érable ß"), QStringLiteral("Abete")};
        // "ſ" (long s) and "K" (Kelvin sign) fold to ASCII letters when case is ignored.
        materiali.push_back({i, i % 1000 == 3   ? QString()
                                : i == 50000    ? QStringLiteral("Łarice n.50000")
                                : i % 500 == 7  ? QStringLiteral("ſab\u212A n.%1").arg(i)
                                : i % 700 == 11 ? QStringLiteral("Ab")
                                                : inizio[i % 3] + QStringLiteral(" n.") + QString::number(i)});
    }
    {
        // A separate named connection inserts all the rows in one transaction. The braces destroy
        // the QSqlDatabase copy before removeDatabase, because Qt expects no connection object to
        // be in use when the connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("grande"));
        db.setDatabaseName(archivio);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.transaction());
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO Legno (Numero, Classe, Descrizione, Fmk) VALUES (?, 'X', ?, ?)")));
        for (const Materiale& m : materiali) {
            q.addBindValue(m.numero);
            // A null description is bound as a typed null QString, so the field is stored as NULL
            // and not as an empty text.
            q.addBindValue(m.descrizione.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(m.descrizione));
            // Fmk is half of the number: record 152 stores 76.0, which is checked below.
            q.addBindValue(m.numero * 0.5);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        ASSERT_TRUE(db.commit());
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("grande"));

    auto rs = apri(QStringLiteral("Select * from Legno where Numero >= 100 order by Descrizione desc"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), static_cast<int>(materiali.size()));
    // The reference, computed with QString's own case-insensitive comparisons. A null description
    // never passes a filter. Every row's class is X, so any search found in "X" keeps every row,
    // including rows with a null description.
    auto attesi = [&materiali](const QString& filtro, const QString& cerca) {
        QList<int> n;
        for (const Materiale& m : materiali)
            if ((filtro.isEmpty() || (!m.descrizione.isNull() && m.descrizione.startsWith(filtro, Qt::CaseInsensitive))) &&
                (cerca.isEmpty() || m.descrizione.contains(cerca, Qt::CaseInsensitive) ||
                 QStringLiteral("X").contains(cerca, Qt::CaseInsensitive)))
                n << m.numero;
        return n;
    };
    const Passo passi[] = {{"é", ""}, {"ÉRABLE ß", ""}, {"érable n.1", ""}, {"ł", ""}, {"", "ß N.7"},
                           {"a", "n.6999"}, {"", "x"}, {"AB", ""}, {"abe", ""}, {"ABETE N.69", ""},
                           {"sabk", ""}, {"SabK n.1", ""}, {"abete n.", "9"}};
    auto verifica = [&] {
        for (const Passo& p : passi) {
            SCOPED_TRACE(std::string(p.filtro) + " / " + p.cerca);
            rs->Filtra(QString::fromUtf8(p.filtro), QString::fromUtf8(p.cerca));
            EXPECT_EQ(numeri(*rs), attesi(QString::fromUtf8(p.filtro), QString::fromUtf8(p.cerca)));
        }
        // The filter and search are cleared afterwards, so the code that follows starts from the
        // whole set.
        rs->Filtra(QString(), QString());
    };
    verifica();
    // Record 152 is materiali[52], because the index is the number minus 100. Ft0k was never
    // inserted, so it reads as null.
    ASSERT_TRUE(rs->SetBookmark(152));
    EXPECT_EQ(rs->Campo(QStringLiteral("Descrizione")).toString(), materiali[52].descrizione);
    EXPECT_DOUBLE_EQ(rs->Campo(QStringLiteral("Fmk")).toDouble(), 76.0);
    EXPECT_TRUE(rs->Campo(QStringLiteral("Ft0k")).isNull());

    // A rewrite with a character past Latin-1, a deletion, a new record at the front.
    ASSERT_TRUE(rs->ImpostaCampo(QStringLiteral("Descrizione"), QStringLiteral("Łarice rosso")));
    ASSERT_TRUE(rs->Update());
    // Each write is repeated on materiali so that attesi stays the reference. 151 is index 51. 99
    // goes at the front, which keeps the vector in Numero order.
    materiali[52].descrizione = QStringLiteral("Łarice rosso");
    ASSERT_TRUE(rs->SetBookmark(151));
    ASSERT_TRUE(rs->Delete());
    materiali.erase(materiali.begin() + 51);
    ASSERT_TRUE(aggiungi(*rs, 99, QStringLiteral("Érable ß nuovo")));
    materiali.insert(materiali.begin(), {99, QStringLiteral("Érable ß nuovo")});
    // The record just added becomes the current record.
    EXPECT_EQ(rs->Campo(QStringLiteral("Numero")).toInt(), 99);
    rs->Filtra(QStringLiteral("Ł"), QString());
    // After the rewrite, "Ł" finds both 152 and the original 50000.
    EXPECT_EQ(numeri(*rs), (QList<int>{152, 50000}));
    rs->Filtra(QString(), QString());
    verifica();
    // The records below 100 are the template's.
    rs = apri(QStringLiteral("Select * from Legno where Numero >= 99"));
    ASSERT_TRUE(rs);
    verifica();
}

TEST_F(Recordset, NewNumberProposalUsesTheLastRecordOfTheFilteredView)
{
    auto rs = apri(QStringLiteral("Select * from Legno "));
    ASSERT_TRUE(rs);
    // The broadleaf filter keeps 11 to 18. The last one is 18, so the proposal is 18 + 1 = 19.
    rs->FiltraDescrizione(QStringLiteral("Legno Massiccio di Latifoglia"));
    rs->MoveLast();
    EXPECT_EQ(rs->Campo(QStringLiteral("Numero")).toInt() + 1, 19);
}

TEST_F(Recordset, BookmarkIsRestoredOnAReloadedSet)
{
    auto rs = apri(QStringLiteral("Select * from Legno "));
    ASSERT_TRUE(rs);
    ASSERT_TRUE(rs->SetBookmark(15));
    EXPECT_EQ(rs->Campo(QStringLiteral("Classe")).toString(), QStringLiteral("D40"));
    // An opaque value that is handed to a different set later on.
    const QVariant segnalibro = rs->Bookmark();

    // Another record set (a record sheet) removes a material before this one.
    auto altro = apri(QStringLiteral("Select * From Legno Where Numero=2"));
    ASSERT_TRUE(altro && altro->Delete());

    auto ricaricato = apri(QStringLiteral("Select * from Legno "));
    ASSERT_TRUE(ricaricato);
    ASSERT_TRUE(ricaricato->SetBookmark(segnalibro));
    EXPECT_EQ(ricaricato->Campo(QStringLiteral("Classe")).toString(), QStringLiteral("D40"));
    // Posizione counts from zero. Record 15 was at 14, and deleting record 2 moved it to 13.
    EXPECT_EQ(ricaricato->Posizione(), 13);

    // A bookmark of a record that is gone leaves the position where it was.
    ricaricato->MoveFirst();
    // Number 2 is gone, so SetBookmark fails and the set stays on record 1. A null bookmark fails
    // too.
    EXPECT_FALSE(ricaricato->SetBookmark(2));
    EXPECT_EQ(ricaricato->Campo(QStringLiteral("Numero")).toInt(), 1);
    EXPECT_FALSE(ricaricato->SetBookmark(QVariant()));

    // Outside the filter the bookmark is not found either.
    ricaricato->FiltraDescrizione(QStringLiteral("Legno Lamellare"));
    // The laminated filter keeps 19 to 24, so record 15 is not in view and cannot be found.
    EXPECT_FALSE(ricaricato->SetBookmark(segnalibro));
}

TEST_F(Recordset, SnapshotKeepsItsRowsUntilReloaded)
{
    auto rs = apri(QStringLiteral("Select * from Legno "));
    ASSERT_TRUE(rs);
    EseguiSuFile(archivio, QStringLiteral("DELETE FROM Legno WHERE Numero > 20"));
    // The set keeps the 24 rows it read when it was opened, while a new set sees the 20 that are
    // left.
    EXPECT_EQ(rs->RecordCount(), 24);
    EXPECT_EQ(apri(QStringLiteral("Select * from Legno "))->RecordCount(), 20);
}

TEST_F(Recordset, WritesAfterTheConnectionClosedFailWithATextAndKeepTheSnapshot)
{
    auto rs = apri(QStringLiteral("Select * from Legno "));
    ASSERT_TRUE(rs);
    // Once the connection is closed, Delete fails with a text. The snapshot keeps its 24 rows and
    // the file is untouched.
    ChiudiDatabaseMateriali();
    EXPECT_FALSE(rs->Delete());
    EXPECT_FALSE(rs->Errore().isEmpty());
    EXPECT_EQ(rs->RecordCount(), 24);
    EXPECT_EQ(contaSuFile(), 24);
}

TEST_F(Recordset, TableModelFollowsTheRecordSet)
{
    auto rs = apri(QStringLiteral("Select * from Legno "));
    ASSERT_TRUE(rs);
    ModelloMateriali modello;
    modello.ImpostaRecordset(rs);
    EXPECT_EQ(modello.rowCount(), 24);
    // The model shows 15 columns. Row 18 is record 19 because rows count from zero.
    ASSERT_EQ(modello.columnCount(), 15);
    EXPECT_EQ(modello.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Numero"));
    EXPECT_EQ(modello.headerData(13, Qt::Horizontal).toString(), QStringLiteral("rok"));
    EXPECT_EQ(modello.data(modello.index(18, 1)).toString(), QStringLiteral("GL24h"));
    EXPECT_DOUBLE_EQ(modello.data(modello.index(0, 3)).toDouble(), 14.0);

    int azzeramenti = 0;
    // Counts model resets. The filter and the delete each cause one, which makes 2, and MoveFirst
    // causes none.
    QObject::connect(&modello, &QAbstractItemModel::modelReset, [&azzeramenti] { ++azzeramenti; });
    rs->FiltraDescrizione(QStringLiteral("Legno Lamellare"));
    EXPECT_EQ(modello.rowCount(), 6);
    EXPECT_EQ(modello.data(modello.index(0, 0)).toInt(), 19);
    rs->MoveFirst();
    ASSERT_TRUE(rs->Delete());
    EXPECT_EQ(modello.rowCount(), 5);
    EXPECT_EQ(modello.data(modello.index(0, 0)).toInt(), 20);
    EXPECT_EQ(azzeramenti, 2);

    // Passing nullptr detaches the set, leaving a model with no rows and no columns.
    modello.ImpostaRecordset(nullptr);
    EXPECT_EQ(modello.rowCount(), 0);
    EXPECT_EQ(modello.columnCount(), 0);
}
