// Cutting a file's bytes into lines, in parts that threads split apart.
#include "common/encodings/table_encodages.h"
#include "engine/textfile/lignes_fichier.h"

#include <QRandomGenerator>
#include <QtTest>

#include <optional>

namespace
{

// Text made of short lines with every kind of line end, empty lines and runs
// of line ends, in `encodage`; with `longues`, some lines are far longer than
// a part.
QByteArray texteMele(const Encodage& encodage, quint32 graine, bool longues = false)
{
    QRandomGenerator alea(graine);
    const QStringList fins = {"\n", "\r", "\r\n", "\n\r", "\r\r\n", ""};
    QString texte;
    for (int i = 0; i < 400; ++i) {
        texte += QString(int(alea.bounded(6)) + (longues && i % 50 == 0 ? 9000 : 0),
                         QChar(u'a' + i % 26));
        texte += fins.at(int(alea.bounded(fins.size())));
    }
    return encodage.encoder(texte);
}

// The parts' lines, in order, are the whole text's lines: the same bytes at
// the same places, in the same encoding.
bool memesLignes(const TexteEnLignes& parts, const TexteEnLignes& entier)
{
    QList<QByteArrayView> lignes;
    for (qsizetype part = 0; part < parts.nombreParts(); ++part)
        lignes += parts.lignes(part);
    const QList<QByteArrayView> attendu = entier.lignes();
    if (parts.encodage().nomCharset() != entier.encodage().nomCharset()) return false;
    if (lignes.size() != attendu.size()) return false;
    for (qsizetype i = 0; i < lignes.size(); ++i)
        if (lignes.at(i).data() != attendu.at(i).data() ||
            lignes.at(i).size() != attendu.at(i).size())
            return false;
    return true;
}

// The encoding of that name in the menu, if this system has it.
std::optional<Encodage> encodageNomme(const QString& nom)
{
    const TableEncodages& table = tableEncodagesProgramme();
    const int rang = table.indexDuNom(nom);
    if (rang < 0) return std::nullopt;
    return table.at(rang);
}

} // namespace

class TstLignesFichier : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void partsCommeLeTout_data();
    void partsCommeLeTout();
    void longuesSansFinDeLigne_data();
    void longuesSansFinDeLigne();
};

void TstLignesFichier::partsCommeLeTout_data()
{
    QTest::addColumn<QString>("encodage");
    QTest::addColumn<bool>("marque");
    for (const char* nom : {"UTF8", "MacRoman", "UTF16", "UTF16BE", "UTF32", "EBCDIC_CP037"})
        for (bool marque : {false, true})
            QTest::addRow("%s%s", nom, marque ? ", with a byte-order mark" : "")
                << QString::fromLatin1(nom) << marque;
}

// Whatever the part size, even one that falls between CR and LF or inside a
// code unit, the parts' lines in order are the lines of the whole text.
void TstLignesFichier::partsCommeLeTout()
{
    QFETCH(QString, encodage);
    QFETCH(bool, marque);
    const std::optional<Encodage> nomme = encodageNomme(encodage);
    if (!nomme) QSKIP("encoding not available here");
    const Encodage e = *nomme;
    for (quint32 graine : {1u, 2u, 3u}) {
        QByteArray octets = texteMele(e, graine);
        if (marque) octets.prepend(e.encoder(QStringView(u"\uFEFF")));
        const TexteEnLignes entier(octets, e);
        QVERIFY(entier.lignes().size() > 300);
        for (qsizetype taille : {1, 2, 3, 5, 7, 64, 1000, 1 << 20})
            QVERIFY(memesLignes(TexteEnLignes(octets, e, taille), entier));
        // Lines longer than a part, and than the windows a part end is looked for in.
        QByteArray longues = texteMele(e, graine, true);
        if (marque) longues.prepend(e.encoder(QStringView(u"\uFEFF")));
        for (qsizetype taille : {3000, 1 << 20})
            QVERIFY(memesLignes(TexteEnLignes(longues, e, taille), TexteEnLignes(longues, e)));
    }
}

void TstLignesFichier::longuesSansFinDeLigne_data()
{
    QTest::addColumn<QString>("encodage");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("nombreLignes");
    const QString nuls(6000, QChar(0));
    const QString lettres(6000, u'é');
    for (const char* nom : {"UTF8", "MacRoman", "UTF16", "UTF32"}) {
        QTest::addRow("%s, NUL only", nom) << QString::fromLatin1(nom) << nuls << 1;
        QTest::addRow("%s, no line end", nom) << QString::fromLatin1(nom) << lettres << 1;
        QTest::addRow("%s, one LF in the middle", nom)
            << QString::fromLatin1(nom) << lettres + u'\n' + nuls << 2;
        QTest::addRow("%s, CR LF at the very end", nom)
            << QString::fromLatin1(nom) << lettres + QStringLiteral("\r\n") << 1;
        QTest::addRow("%s, one line end, then a long last line", nom)
            << QString::fromLatin1(nom) << QStringLiteral("a\r") + lettres << 2;
    }
}

// Long stretches without a line end, over many parts: a part with no line
// end of its own gives no line (the part whose line runs through it reads
// it), and the parts still give the whole text's lines.
void TstLignesFichier::longuesSansFinDeLigne()
{
    QFETCH(QString, encodage);
    QFETCH(QString, texte);
    QFETCH(int, nombreLignes);
    const std::optional<Encodage> nomme = encodageNomme(encodage);
    if (!nomme) QSKIP("encoding not available here");
    const Encodage e = *nomme;
    const QByteArray octets = e.encoder(texte);
    const TexteEnLignes entier(octets, e);
    QCOMPARE(entier.lignes().size(), nombreLignes);
    for (qsizetype taille : {4, 7, 64, 1000, 4096})
        QVERIFY(memesLignes(TexteEnLignes(octets, e, taille), entier));
}

QTEST_GUILESS_MAIN(TstLignesFichier)
#include "tst_lignes_fichier.moc"
