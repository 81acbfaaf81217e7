// Cutting a file's bytes into lines, in parts that threads split apart.
#include "engine/textfile/lignes_fichier.h"
#include "common/encodings/table_encodages.h"

#include <QRandomGenerator>
#include <QtTest>

namespace
{

// Text made of short lines with every kind of line end, empty lines and runs
// of line ends, in `encodage`; with `longues`, some lines are far longer than
// a part.
QByteArray TexteMele(const Encodage& encodage, quint32 graine, bool longues = false)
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
bool MemesLignes(const TexteEnLignes& parts, const TexteEnLignes& entier)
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

} // namespace

class TstLignesFichier : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void partsCommeLeTout_data();
    void partsCommeLeTout();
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
    const TableEncodages& table = TableEncodagesProgramme();
    const int rang = table.IndexDuNom(encodage);
    if (rang < 0) QSKIP("encoding not available here");
    const Encodage e = table.at(rang);
    for (quint32 graine : {1u, 2u, 3u}) {
        QByteArray octets = TexteMele(e, graine);
        if (marque) octets.prepend(e.encoder(QStringView(u"\uFEFF")));
        const TexteEnLignes entier(octets, e);
        QVERIFY(entier.lignes().size() > 300);
        for (qsizetype taille : {1, 2, 3, 5, 7, 64, 1000, 1 << 20})
            QVERIFY(MemesLignes(TexteEnLignes(octets, e, taille), entier));
        // Lines longer than a part, and than the windows a part end is looked for in.
        QByteArray longues = TexteMele(e, graine, true);
        if (marque) longues.prepend(e.encoder(QStringView(u"\uFEFF")));
        for (qsizetype taille : {3000, 1 << 20})
            QVERIFY(MemesLignes(TexteEnLignes(longues, e, taille), TexteEnLignes(longues, e)));
    }
}

QTEST_GUILESS_MAIN(TstLignesFichier)
#include "tst_lignes_fichier.moc"
