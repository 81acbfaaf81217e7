// Cutting a file's bytes into lines, in parts that threads split apart.
#include "engine/textfile/lignes_fichier.h"
#include "prefs/encodings/table_encodages.h"

#include <QRandomGenerator>
#include <QtTest>

namespace
{

// Text made of short lines with every kind of line end, empty lines and runs
// of line ends, in `encodage`.
QByteArray TexteMele(const Encodage& encodage, quint32 graine)
{
    QRandomGenerator alea(graine);
    const QStringList fins = {"\n", "\r", "\r\n", "\n\r", "\r\r\n", ""};
    QString texte;
    for (int i = 0; i < 400; ++i) {
        texte += QString(int(alea.bounded(6)), QChar(u'a' + i % 26));
        texte += fins.at(int(alea.bounded(fins.size())));
    }
    return encodage.encoder(texte);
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
        const QList<QByteArrayView> attendu = entier.lignes();
        QVERIFY(attendu.size() > 300);
        for (qsizetype taille : {1, 2, 3, 5, 7, 64, 1000, 1 << 20}) {
            const TexteEnLignes texte(octets, e, taille);
            QList<QByteArrayView> lignes;
            for (qsizetype part = 0; part < texte.nombreParts(); ++part)
                lignes += texte.lignes(part);
            QCOMPARE(texte.encodage().nomCharset(), entier.encodage().nomCharset());
            QCOMPARE(lignes.size(), attendu.size());
            for (qsizetype i = 0; i < lignes.size(); ++i) {
                // The same bytes at the same place of the file.
                QCOMPARE(lignes.at(i).data(), attendu.at(i).data());
                QCOMPARE(lignes.at(i).size(), attendu.at(i).size());
            }
        }
    }
}

QTEST_GUILESS_MAIN(TstLignesFichier)
#include "tst_lignes_fichier.moc"
