/*
 * Tests the repair of byte text in a given encoding. estValide says whether bytes decode without
 * error. nettoiBadEncod drops the bytes that break decoding and keeps the rest, while
 * nettoiBadEncodTexte returns the decoded text of what is kept. nrmStgEnc applies a Unicode
 * normalization form to a QString, or to bytes that it decodes and then re-encodes in their
 * encoding. Table rows trace single cases, a seeded random run checks general properties over
 * several multibyte charsets, and BeepRecorder checks that a successful repair stays silent.
 */
#include "common/encodings/nettoyage.h"
#include "tests/support/test_support.h"

#include <QtTest>

using namespace Fncts;

class TstNettoyage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void estValide_data();
    void estValide();
    void nettoiBadEncod_data();
    void nettoiBadEncod();
    void nettoiBadEncod_etatsDeDecalage();
    void nettoiBadEncod_resultatToujoursValide();
    void nrmStgEnc_data();
    void nrmStgEnc();
    void nrmStgEnc_octets();
};

void TstNettoyage::estValide_data()
{
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("valide");
    // Empty input is valid. A sequence cut short at the end, a stray 0xFF, or an odd byte count in
    // UTF-16 is invalid. In Latin-1 every byte is valid.
    QTest::newRow("vide") << QByteArray("UTF-8") << QByteArray() << true;
    QTest::newRow("utf8 é") << QByteArray("UTF-8") << QByteArray("\xC3\xA9") << true;
    QTest::newRow("utf8 é coupé") << QByteArray("UTF-8") << QByteArray("a\xC3") << false;
    QTest::newRow("utf8 0xFF") << QByteArray("UTF-8") << QByteArray("a\xFF") << false;
    QTest::newRow("sjis あ coupé") << QByteArray("Shift_JIS") << QByteArray("\x82") << false;
    QTest::newRow("utf16 impair") << QByteArray("UTF-16LE") << QByteArray("A\0B", 3) << false;
    QTest::newRow("latin1 tout octet")
        << QByteArray("ISO-8859-1") << QByteArray("\xFF\x80\x01") << true;
}

void TstNettoyage::estValide()
{
    QFETCH(QByteArray, charset);
    QFETCH(QByteArray, octets);
    QFETCH(bool, valide);
    QCOMPARE(Encodage::duCharset(charset).estValide(octets), valide);
}

void TstNettoyage::nettoiBadEncod_data()
{
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("attendu");
    // The bad byte goes and its neighbours stay. A row made only of invalid bytes leaves nothing.
    QTest::newRow("abc FF def") << QByteArray("UTF-8")
                                << QByteArray("abc\xFF"
                                              "def")
                                << QByteArray("abcdef");
    QTest::newRow("que des octets invalides")
        << QByteArray("UTF-8") << QByteArray("\xFF\xFE\x80\xBF") << QByteArray();
    QTest::newRow("vide") << QByteArray("UTF-8") << QByteArray() << QByteArray();
    // Every Latin-1 byte decodes, so the input comes back unchanged.
    QTest::newRow("latin1 inchangé") << QByteArray("ISO-8859-1") << QByteArray("No\xEBl \xFF\x80")
                                     << QByteArray("No\xEBl \xFF\x80");
    // Accented letters on both sides of a bad byte survive.
    QTest::newRow("é FF è") << QByteArray("UTF-8") << QByteArray("\xC3\xA9\xFF\xC3\xA8")
                            << QByteArray("\xC3\xA9\xC3\xA8");
    // A bad byte at either end is dropped just like one in the middle.
    QTest::newRow("FF au début") << QByteArray("UTF-8") << QByteArray("\xFFwxyz")
                                 << QByteArray("wxyz");
    QTest::newRow("FF à la fin") << QByteArray("UTF-8") << QByteArray("wxyz\xFF")
                                 << QByteArray("wxyz");
    // A character cut short: its lead bytes go, the letter after it stays.
    QTest::newRow("é coupé avant b") << QByteArray("UTF-8")
                                     << QByteArray("a\xC3"
                                                   "b")
                                     << QByteArray("ab");
    // E3 81 starts a three-byte character that 0xFF cuts off, so both lead bytes and the FF go
    // while "A" stays.
    QTest::newRow("3 octets coupés") << QByteArray("UTF-8")
                                     << QByteArray("\xE3\x81\xFF"
                                                   "A")
                                     << QByteArray("A");
    QTest::newRow("coupé à la fin")
        << QByteArray("UTF-8") << QByteArray("abc\xC3") << QByteArray("abc");
    // UTF-8 rejects an encoded surrogate, so all three of its bytes are removed.
    QTest::newRow("surrogate codé")
        << QByteArray("UTF-8") << QByteArray("x\xED\xA0\x80y") << QByteArray("xy");
    QTest::newRow("sjis あ FF い") << QByteArray("Shift_JIS") << QByteArray("\x82\xA0\xFF\x82\xA2")
                                   << QByteArray("\x82\xA0\x82\xA2");
    // A Shift_JIS lead byte followed by a space is not a pair. The lead goes, and the space begins
    // the next run.
    QTest::newRow("sjis tête sans suite")
        << QByteArray("Shift_JIS") << QByteArray("\x82 \x82\xA0") << QByteArray(" \x82\xA0");
    // The odd trailing byte is dropped, keeping the whole code unit "A\0".
    QTest::newRow("utf16 octet en trop")
        << QByteArray("UTF-16LE") << QByteArray("A\0B", 3) << QByteArray("A\0", 2);
    // US-ASCII rejects 0xE9, which is removed.
    QTest::newRow("ascii haut") << QByteArray("US-ASCII") << QByteArray("caf\xE9!")
                                << QByteArray("caf!");
}

void TstNettoyage::nettoiBadEncod()
{
    QFETCH(QByteArray, charset);
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, attendu);
    TestSupport::BeepRecorder beeps;
    const Encodage encodage = Encodage::duCharset(charset);
    QVERIFY(encodage.estSupporte());
    QCOMPARE(Fncts::nettoiBadEncod(texte, encodage), attendu);
    // The text form must equal the decoding of the expected bytes. Neither form may beep on these
    // inputs.
    QCOMPARE(nettoiBadEncodTexte(texte, encodage), encodage.decoder(attendu));
    QCOMPARE(beeps.beeps, 0);
}

// In ISO-2022-JP the windows are valid each from the initial (ASCII) state,
// but put end to end the "A" would be read as half a kanji.
void TstNettoyage::nettoiBadEncod_etatsDeDecalage()
{
    TestSupport::BeepRecorder beeps;
    const Encodage jis = Encodage::duCharset("ISO-2022-JP");
    const QByteArray texte("\x1B$B\x30\x21\xFF"
                           "A");
    // The text form decodes each run on its own, so both characters survive.
    QCOMPARE(nettoiBadEncodTexte(texte, jis), QStringLiteral("亜A"));
    QCOMPARE(beeps.beeps, 0);
    // The byte form must also be valid as a whole, which the joined runs are not. It returns
    // nothing and beeps, and the test expects three beeps.
    QCOMPARE(Fncts::nettoiBadEncod(texte, jis), QByteArray());
    QCOMPARE(beeps.beeps, 3);
}

// Whatever the bytes, what comes back is valid and made of bytes of the input,
// in order.
void TstNettoyage::nettoiBadEncod_resultatToujoursValide()
{
    // A fixed seed makes every run draw the same inputs. Each charset gets 200 inputs of 1 to 63
    // random bytes.
    QRandomGenerator aleas(12345);
    for (const char* charset : {"UTF-8", "Shift_JIS", "EUC-JP", "GBK", "UTF-16LE", "ISO-2022-JP"}) {
        const Encodage encodage = Encodage::duCharset(charset);
        for (int essai = 0; essai < 200; ++essai) {
            QByteArray texte(int(aleas.bounded(1, 64)), '\0');
            for (char& c : texte)
                c = char(aleas.bounded(256));
            const QByteArray resultat = Fncts::nettoiBadEncod(texte, encodage);
            QVERIFY2(encodage.estValide(resultat), charset);
            // U+FFFD in the text form is allowed only when the input already held its UTF-8 bytes.
            QVERIFY2(!nettoiBadEncodTexte(texte, encodage).contains(QChar::ReplacementCharacter) ||
                         texte.contains("\xEF\xBF\xBD"),
                     charset);
            // Each result byte is searched for from just past the previous match, so the result
            // must be an ordered subsequence of the input.
            qsizetype k = 0;
            for (char c : resultat) {
                k = texte.indexOf(c, k);
                QVERIFY2(k >= 0, charset);
                ++k;
            }
        }
    }
}

void TstNettoyage::nrmStgEnc_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<quint32>("forme");
    QTest::addColumn<QString>("attendu");
    const QString eAigu = QStringLiteral("e\u0301");
    // FormeParDefaut composes like NFC. Forms 0 to 3 give NFD, NFKD, NFC and NFKC, an unknown form
    // leaves the text unchanged, and an empty string stays empty.
    QTest::newRow("-128 compose") << eAigu << FormeParDefaut << QStringLiteral("é");
    QTest::newRow("NFC") << eAigu << 2u << QStringLiteral("é");
    QTest::newRow("NFD") << QStringLiteral("é") << 0u << eAigu;
    QTest::newRow("NFKD") << QStringLiteral("ﬁé") << 1u << QStringLiteral("fi") + eAigu;
    QTest::newRow("NFKC") << QStringLiteral("ﬁ") << 3u << QStringLiteral("fi");
    QTest::newRow("forme inconnue") << eAigu << 7u << eAigu;
    QTest::newRow("vide") << QString() << FormeParDefaut << QString();
}

void TstNettoyage::nrmStgEnc()
{
    QFETCH(QString, texte);
    QFETCH(quint32, forme);
    QFETCH(QString, attendu);
    QCOMPARE(Fncts::nrmStgEnc(texte, forme), attendu);
}

void TstNettoyage::nrmStgEnc_octets()
{
    // The bytes are decoded, normalized and encoded back. The combining pair comes back as the
    // two-byte precomposed é, which shows the default application encoding is read as UTF-8 here.
    QCOMPARE(Fncts::nrmStgEnc(QByteArrayView("e\xCC\x81"), defAppEncod(), FormeParDefaut),
             QByteArray("\xC3\xA9"));
    // Stays in its own encoding.
    const Encodage latin1 = Encodage::duCharset("ISO-8859-1");
    // NFKC folds 0xAA to a plain "a", and é stays its single Latin-1 byte.
    QCOMPARE(Fncts::nrmStgEnc(QByteArrayView("\xAA caf\xE9"), latin1, 3u), QByteArray("a caf\xE9"));
    // An unsupported Encodage returns the bytes untouched.
    QCOMPARE(Fncts::nrmStgEnc(QByteArrayView("x\xFF"), Encodage(), 2u), QByteArray("x\xFF"));
    // Only a header, no character: nothing to encode back (the ICU encoder
    // would write its header past an empty buffer).
    QCOMPARE(Fncts::nrmStgEnc(QByteArrayView("\x1B$)C"), Encodage::duCharset("ISO-2022-KR"), 2u),
             QByteArray());
}

// The event loop is needed, but no window.
QTEST_GUILESS_MAIN(TstNettoyage)
#include "tst_nettoyage.moc"
