// The fast repair against the plain one (the converter fed byte by byte), on
// many short random and nearly valid texts, with a fixed seed.
#include "common/encodings/nettoyage.h"
#include "tests/common/encodings/reference_nettoyage.h"
#include "tests/support/test_support.h"

#include <QStringEncoder>
#include <QtTest>

namespace
{

// Characters from many scripts; each encoding uses those it can encode.
const QString Echantillon = QStringLiteral(
    "abcXYZ019 ~\\$(B@\x7F\x01\u00A0éèàçœ€ÄÖÜßαβγабвあいうアイウｱｲ漢字亜한국어中文简体繁體"
    "\U0001F600\uFEFF\uFFFE");

bool decodeurDeQt(const QByteArray& charset)
{
    return QStringConverter::encodingForName(charset.constData()).has_value();
}

// Qt 6.4's ICU encoder for ISO-2022-KR crashes on U+FEFF (and on an empty
// text): byte-order marks only go to Qt's own Unicode encoders.
QString caracteresCodables(const QByteArray& charset)
{
    QString pool;
    for (qsizetype i = 0; i < Echantillon.size(); ++i) {
        const qsizetype n = Echantillon.at(i).isHighSurrogate() ? 2 : 1;
        const QString c = Echantillon.mid(i, n);
        i += n - 1;
        if (c == u"\uFEFF" && !decodeurDeQt(charset)) continue;
        QStringEncoder encodeur(charset.constData(), QStringConverter::Flag::Stateless);
        const QByteArray octets = encodeur.encode(c);
        if (!encodeur.hasError() && !octets.isEmpty()) pool += c;
    }
    return pool;
}

class Generateur
{
public:
    Generateur(const QByteArray& charset, quint32 graine)
        : m_charset(charset), m_pool(caracteresCodables(charset)), m_aleas(graine)
    {
        // Bytes that start, continue or shift characters in one encoding or another.
        m_notables = QByteArray("\x1B$()BJ@A~{}\x0E\x0F\x80\x81\x82\x8E\x8F\x9F\xA0\xA1\xA4\xB0"
                                "\xBF\xC0\xC2\xC3\xDF\xE0\xE3\xED\xEF\xF0\xF4\xF5\xFC\xFE\xFF",
                                38);
        m_notables.append('\0');
        m_notables.append("\n\r aZ");
    }

    QByteArray aleatoire(int tailleMax)
    {
        QByteArray octets(int(m_aleas.bounded(tailleMax + 1)), '\0');
        for (char& c : octets)
            c = char(m_aleas.bounded(256));
        return octets;
    }

    QByteArray notable(int tailleMax)
    {
        QByteArray octets(int(m_aleas.bounded(tailleMax + 1)), '\0');
        for (char& c : octets)
            c = m_notables.at(int(m_aleas.bounded(int(m_notables.size()))));
        return octets;
    }

    // A valid text with a few bytes changed, dropped, added or cut off.
    QByteArray presqueValide(int caracteresMax)
    {
        QString texte;
        const int n = int(m_aleas.bounded(caracteresMax + 1));
        for (int i = 0; i < n && !m_pool.isEmpty(); ++i) {
            qsizetype k = m_aleas.bounded(int(m_pool.size()));
            if (m_pool.at(k).isLowSurrogate()) --k;
            texte += m_pool.mid(k, m_pool.at(k).isHighSurrogate() ? 2 : 1);
        }
        if (texte.isEmpty()) return {};
        QStringEncoder encodeur(m_charset.constData());
        QByteArray octets = encodeur.encode(texte);
        const int retouches = int(m_aleas.bounded(4));
        for (int r = 0; r < retouches && !octets.isEmpty(); ++r) {
            const auto pos = qsizetype(m_aleas.bounded(int(octets.size())));
            switch (m_aleas.bounded(4)) {
            case 0:
                octets[pos] = char(m_aleas.bounded(256));
                break;
            case 1:
                octets.remove(pos, 1);
                break;
            case 2:
                octets.insert(pos, m_notables.at(int(m_aleas.bounded(int(m_notables.size())))));
                break;
            default:
                octets.truncate(pos);
            }
        }
        return octets;
    }

private:
    QByteArray m_charset;
    QString m_pool;
    QByteArray m_notables;
    QRandomGenerator m_aleas;
};

} // namespace

class TstNettoyageReference : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void commeLaReference_data();
    void commeLaReference();
    void utf8_toutesLesSuitesCourtes();
};

void TstNettoyageReference::commeLaReference_data()
{
    QTest::addColumn<QByteArray>("charset");
    for (const char* charset :
         {"UTF-8",       "ISO-8859-1", "windows-1252", "US-ASCII", "IBM037",      "ISO-8859-7",
          "Shift_JIS",   "EUC-JP",     "GBK",          "Big5",     "EUC-KR",      "EUC-TW",
          "UTF-16LE",    "UTF-16",     "UTF-32BE",     "UTF-32",   "ISO-2022-JP", "ISO-2022-KR",
          "ISO-2022-CN", "HZ-GB-2312", "windows-1258"})
        QTest::newRow(charset) << QByteArray(charset);
}

void TstNettoyageReference::commeLaReference()
{
    QFETCH(QByteArray, charset);
    const Encodage encodage = Encodage::duCharset(charset);
    QVERIFY(encodage.estSupporte());
    // Qt's "UTF-16" and "UTF-32" decoders take the byte order of a leading
    // mark when fed byte by byte, but not when fed at once: the plain repair
    // thus read a cut window in another order than a whole one. Their only
    // window is now read like a whole one, in the host's order.
    const bool ordreDetecte = charset == "UTF-16" || charset == "UTF-32";
    Generateur generateur(charset, 20240611);
    const auto verifier = [&](const QByteArray& texte) {
        const Reference::Resultat attendu = Reference::nettoiBadEncod(texte, encodage);
        TestSupport::BeepRecorder beeps;
        const QByteArray obtenu = Fncts::nettoiBadEncod(texte, encodage);
        const QByteArray cas = texte.toHex(' ');
        QVERIFY2(obtenu == attendu.octets, cas.constData());
        QVERIFY2((beeps.beeps == 3) == attendu.bips && beeps.beeps % 3 == 0, cas.constData());
        const QString texteAttendu = ordreDetecte ? encodage.decoder(attendu.octets)
                                                  : Reference::nettoiBadEncodTexte(texte, encodage);
        QVERIFY2(Fncts::nettoiBadEncodTexte(texte, encodage) == texteAttendu, cas.constData());
    };
    for (int essai = 0; essai < 400; ++essai) {
        verifier(generateur.aleatoire(24));
        if (QTest::currentTestFailed()) return;
        verifier(generateur.notable(24));
        if (QTest::currentTestFailed()) return;
        verifier(generateur.presqueValide(12));
        if (QTest::currentTestFailed()) return;
    }
    // Long enough for the runs fed to the converter to grow.
    for (int essai = 0; essai < 6; ++essai) {
        verifier(generateur.presqueValide(3000));
        if (QTest::currentTestFailed()) return;
        verifier(generateur.aleatoire(3000));
        if (QTest::currentTestFailed()) return;
    }
}

// Every text of up to three bytes taken from the bytes where UTF-8's rules
// change (ranges of leads, of second bytes after E0, ED, F0, F4, the limits).
void TstNettoyageReference::utf8_toutesLesSuitesCourtes()
{
    const QByteArray bornes("\x00\x41\x7F\x80\x8F\x90\x9F\xA0\xBF\xC0\xC1\xC2\xDF\xE0\xE1\xEC"
                            "\xED\xEE\xEF\xF0\xF1\xF3\xF4\xF5\xFF",
                            25);
    const Encodage utf8 = Fncts::defAppEncod();
    QList<QByteArray> textes{QByteArray()};
    for (int longueur = 1; longueur <= 3; ++longueur) {
        QList<QByteArray> suivants;
        for (const QByteArray& debut : std::as_const(textes))
            for (char c : bornes)
                suivants.append(debut + c);
        for (const QByteArray& texte : std::as_const(suivants)) {
            const QByteArray attendu = Reference::nettoiBadEncod(texte, utf8).octets;
            QVERIFY2(Fncts::nettoiBadEncod(texte, utf8) == attendu, texte.toHex(' ').constData());
        }
        textes = suivants;
    }
}

QTEST_GUILESS_MAIN(TstNettoyageReference)
#include "tst_nettoyage_reference.moc"
