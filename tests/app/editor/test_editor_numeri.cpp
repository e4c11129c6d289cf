// The one conversion between texts and numbers of the editor's numeric fields.
#include "calcolo/Numeri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <optional>

TEST(Numeri, ReadsDecimalTextsAndRefusesTheRest)
{
    // An empty valore means the text must be refused.
    struct Caso { const char* testo; std::optional<double> valore; };
    // Accepted texts use a comma or a point as decimal mark, may have spaces around them and one
    // leading sign, and may lack digits on one side of the mark. Grouping, inner spaces,
    // exponents, hex and doubled or trailing signs are refused.
    const Caso casi[] = {
        {"12,5", 12.5},   {"12.5", 12.5},   {"  7 ", 7.0},    {"-3,25", -3.25}, {"+4", 4.0},
        {",5", 0.5},      {"5,", 5.0},      {"0", 0.0},       {"-0", 0.0},      {"007", 7.0},
        {"", {}},         {"   ", {}},      {"abc", {}},      {"12a", {}},      {"1.234,5", {}},
        {"1,234.5", {}},  {"1.200.000", {}}, {"1 000", {}},   {"1e3", {}},      {"--1", {}},
        {"+", {}},        {",", {}},        {"- 5", {}},      {"5-", {}},       {"0x10", {}},
    };
    for (const Caso& c : casi) {
        const std::optional<double> letto = Numeri::Leggi(QString::fromLatin1(c.testo));
        // ASSERT stops the case before the dereference below when only one side has a value.
        ASSERT_EQ(letto.has_value(), c.valore.has_value()) << '"' << c.testo << '"';
        if (c.valore) {
            EXPECT_DOUBLE_EQ(*letto, *c.valore) << '"' << c.testo << '"';
        }
        // EUnNumero must agree with Leggi on every case.
        EXPECT_EQ(Numeri::EUnNumero(QString::fromLatin1(c.testo)), c.valore.has_value()) << c.testo;
    }
}

TEST(Numeri, FloatBeyondItsRangeIsNotANumber)
{
    // "1" followed by 60 zeros is 1e60, beyond the largest float (about 3.4e38), so it is refused
    // rather than read as infinity.
    EXPECT_FALSE(Numeri::LeggiFloat(QStringLiteral("1") + QString(60, QLatin1Char('0'))).has_value());
    // Exact equality holds because "0,1" must give the nearest float, the same one the literal
    // 0.1f names.
    EXPECT_EQ(Numeri::LeggiFloat(QStringLiteral("0,1")), 0.1f);
}

TEST(Numeri, ShowsFloatsWithDecimalCommaAndNoExponent)
{
    // Trailing zeros are dropped, −0 shows as "0", and small values such as 2.5e-7 are written out
    // in full without an exponent.
    struct Caso { float valore; const char* testo; };
    const Caso casi[] = {
        {12.5f, "12,5"}, {25.0f, "25"},          {0.1f, "0,1"},        {-25.0f, "-25"},
        {-0.0f, "0"},    {314.1593f, "314,1593"}, {7853.982f, "7853,982"}, {1234567.0f, "1234567"},
        {0.00001f, "0,00001"}, {2.5e-7f, "0,00000025"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Numeri::Testo(c.valore), QString::fromLatin1(c.testo)) << c.testo;
    // Whatever the magnitude, the text reads back through the same conversion.
    for (float v : {1e20f, -3.4e38f, 1e-20f, 123456789.0f}) {
        const std::optional<float> letto = Numeri::LeggiFloat(Numeri::Testo(v));
        ASSERT_TRUE(letto.has_value()) << Numeri::Testo(v).toStdString();
        EXPECT_NEAR(*letto, v, std::fabs(v) * 1e-6f);
    }
}

// A field's text of a stored float reads back as the very float: seven digits lost
// 12.345678 (12,34568) and 20.000001 (20).
TEST(Numeri, AFieldsTextReadsBackAsTheSameFloat)
{
    // Here eight significant digits are kept, enough for the float to come back unchanged.
    EXPECT_EQ(Numeri::TestoCampo(12.345678f), QStringLiteral("12,345678"));
    EXPECT_EQ(Numeri::TestoCampo(0.1f), QStringLiteral("0,1"));
    EXPECT_EQ(Numeri::TestoCampo(-0.0f), QStringLiteral("0"));
    // The fixed seed makes the 200000 cases the same on every run.
    std::mt19937 caso(20261211);
    std::uniform_int_distribution<std::uint32_t> bit;
    std::uniform_real_distribution<float> misura(0.0f, 500.0f);
    for (int i = 0; i < 200000; ++i) {
        // Even rounds draw ordinary measures from 0 to 500. Odd rounds reinterpret a random 32-bit
        // pattern as a float, which reaches subnormals, huge magnitudes and negatives; NaN and
        // infinity are skipped.
        float v = i % 2 == 0 ? misura(caso) : 0.0f;
        if (i % 2 == 1) {
            const std::uint32_t b = bit(caso);
            std::memcpy(&v, &b, sizeof v);
            if (!std::isfinite(v))
                continue;
        }
        const QString t = Numeri::TestoCampo(v);
        const std::optional<float> letto = Numeri::LeggiFloat(t);
        ASSERT_TRUE(letto.has_value()) << t.toStdString();
        // Bits are compared so that no rounding can hide. The only exception lets −0 read back as
        // +0, in line with −0 being shown as "0".
        ASSERT_EQ(std::memcmp(&*letto, &v, sizeof v) == 0 || (v == 0.0f && *letto == 0.0f), true)
            << t.toStdString() << " read " << *letto << " for " << v;
        ASSERT_FALSE(t.contains(QLatin1Char('e'))) << t.toStdString();
    }
    // A tiny value still reads 0, as it always did.
    EXPECT_EQ(Numeri::LeggiFloat(QStringLiteral("0,") + QString(60, QLatin1Char('0')) + QStringLiteral("1")), 0.0f);
}

TEST(Numeri, TwoDecimalsWithComma)
{
    EXPECT_EQ(Numeri::TestoDueDecimali(21), QStringLiteral("21,00"));
    EXPECT_EQ(Numeri::TestoDueDecimali(3.456), QStringLiteral("3,46"));
    EXPECT_EQ(Numeri::TestoDueDecimali(11600), QStringLiteral("11600,00"));
    // −0,001 rounds to zero and is printed without a minus sign.
    EXPECT_EQ(Numeri::TestoDueDecimali(-0.001), QStringLiteral("0,00"));
    EXPECT_EQ(Numeri::TestoDueDecimali(-1.5), QStringLiteral("-1,50"));
}

TEST(Numeri, LeadingWholeNumber)
{
    // NumeroIniziale rounds the leading number and returns 0 when none can be read. 2,5 → 2 and
    // 3,5 → 4 show that halves go to the even neighbour, and a value too large for int gives 0.
    struct Caso { const char* testo; int valore; };
    const Caso casi[] = {
        {"12", 12}, {" 7abc", 7}, {"abc", 0}, {"", 0}, {"-3", -3},
        {"2,5", 2}, {"3,5", 4},   {"12.7", 13}, {"99999999999", 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Numeri::NumeroIniziale(QString::fromLatin1(c.testo)), c.valore) << c.testo;
}
