#include "common/encodings/nettoyage.h"
#include "common/encodings/table_encodages.h"
#include "common/fncts_text.h"
#include "engine/textfile/lignes_fichier.h"
#include "engine/textfile/lire_fichier.h"
#include "tests/support/test_support.h"

#include <QtTest>

#include <sys/stat.h>

namespace
{

QString donnee(const char* nom)
{
    return QStringLiteral(QUORISEL_DONNEES_TEST "/") + QLatin1String(nom);
}

Encodage encodageNomme(const QString& nomAffiche)
{
    const TableEncodages& table = tableEncodagesProgramme();
    const int ligne = table.indexDuNom(nomAffiche);
    if (ligne < 0) qFatal("no encoding %s in the table", qPrintable(nomAffiche));
    return table.at(ligne);
}

// The file at `chemin` read as the run reads it, with the encoding named as in the menu.
LectureFichier lire(const QString& chemin, const QString& nomEncodage)
{
    return lireLignesFichier(chemin, encodageNomme(nomEncodage));
}

// A sparse file of `taille` bytes with text where the reader samples it (at
// the start, the end and the thirds): not binary, yet beyond any memory.
bool texteClairseme(const QString& chemin, qint64 taille)
{
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(taille)) return false;
    const QByteArray ligne = "14/02 Saint-Valentin\n";
    QByteArray texte;
    while (texte.size() < (qsizetype(64) << 10))
        texte += ligne;
    for (int k = 0; k < 4; ++k)
        if (!f.seek((taille - texte.size()) * k / 3 / 4 * 4) || f.write(texte) != texte.size())
            return false;
    return true;
}

// A UTF-8 file of a first line, then `ligne`: line 1 of its only part.
TexteEvenements apresUneLigne(const QByteArray& ligne)
{
    return TexteEvenements::duFichier("1/1 first\n" + ligne + '\n', Encodage::duCharset("UTF-8"));
}

QByteArray octetsAleatoires(qsizetype taille, quint32 graine)
{
    QByteArray octets(taille, '\0');
    QRandomGenerator(graine).fillRange(reinterpret_cast<quint32*>(octets.data()), taille / 4);
    return octets;
}

} // namespace

class TstLireFichier : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lignes_data();
    void lignes();
    void jumeaux_data();
    void jumeaux();
    void echecLecture_data();
    void echecLecture();
    void encodageNonSupporte();
    void fichierBinaire_data();
    void fichierBinaire();
    void grandFichierEnParallele();
    void decodageDirect_data();
    void decodageDirect();
    void lignesNonUtf8();
    void encodagesDUnOctet();
    void debutDeLongueLigne_data();
    void debutDeLongueLigne();

private:
    TestSupport::TempHome m_home;
};

void TstLireFichier::lignes_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("encodage");
    QTest::addColumn<QStringList>("attendu");
    const QStringList ab{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("fichier vide") << QByteArray() << "UTF8" << QStringList();
    QTest::newRow("lignes vides et séparateurs")
        << QByteArray("\n\r\n##########\n########## fin du mois\r\r") << "UTF8" << QStringList();
    QTest::newRow("# courts et espaces")
        << QByteArray("#####\n   \n#########\n") << "UTF8"
        << QStringList{QStringLiteral("#####"), QStringLiteral("   "), QStringLiteral("#########")};
    QTest::newRow("tel quel") << QByteArray("  14/02\tSaint-Valentin  \n") << "UTF8"
                              << QStringList{QStringLiteral("  14/02\tSaint-Valentin  ")};
    QTest::newRow("LF") << QByteArray("a\nb\n") << "UTF8" << ab;
    QTest::newRow("CR") << QByteArray("a\rb\r") << "UTF8" << ab;
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << "UTF8" << ab;
    QTest::newRow("LF CR: deux fins") << QByteArray("a\n\rb") << "UTF8" << ab;
    QTest::newRow("dernière ligne sans fin") << QByteArray("a\nb") << "UTF8" << ab;
    QTest::newRow("BOM UTF-8") << QByteArray("\xEF\xBB\xBF"
                                             "a\nb")
                               << "UTF8" << ab;
    // Only the file's own mark is dropped: one at the start of a later line
    // is a character of that line.
    QTest::newRow("BOM UTF-8 en début de ligne suivante")
        << QByteArray("a\n\xEF\xBB\xBF"
                      "b")
        << "UTF8" << QStringList{QStringLiteral("a"), QString(QChar(0xFEFF)) + u'b'};
    QTest::newRow("BOM UTF-8 lu en Latin-1") << QByteArray("\xEF\xBB\xBF"
                                                           "a")
                                             << "ISOLatin1" << QStringList{QStringLiteral("ï»¿a")};
    QTest::newRow("UTF-16LE BOM, lu en UTF16") << QByteArray("\xFF\xFE"
                                                             "a\0\r\0\n\0b\0",
                                                             10)
                                               << "UTF16" << ab;
    QTest::newRow("UTF-16BE BOM, lu en UTF16")
        << QByteArray("\xFE\xFF\0a\0\n\0b", 8) << "UTF16" << ab;
    QTest::newRow("UTF-16BE BOM, lu en UTF16BE")
        << QByteArray("\xFE\xFF\0a\0\r\0b", 8) << "UTF16BE" << ab;
    // U+0D0A is "\n\r" byte for byte, but one character, not a line end.
    QTest::newRow("UTF-16LE sans BOM, U+0D0A")
        << QByteArray("\x0A\x0D\n\0b\0", 6) << "UTF16LE"
        << QStringList{QStringLiteral("\u0D0A"), QStringLiteral("b")};
    QTest::newRow("UTF-32BE BOM, lu en UTF32")
        << QByteArray("\0\0\xFE\xFF\0\0\0a\0\0\0\n\0\0\0b", 16) << "UTF32" << ab;
    QTest::newRow("EBCDIC: LF est 0x25")
        << QByteArray("\x81\x25\x82\x0D\x25", 5) << "EBCDIC_CP037" << ab;
    // A line that is not UTF-8 is read as Windows-1252: its letters stay.
    QTest::newRow("Latin-1 lu en UTF-8")
        << QByteArray("25/12 No\xEBl\n01/01 Jour de l'an\n") << "UTF8"
        << QStringList{QStringLiteral("25/12 Noël"), QStringLiteral("01/01 Jour de l'an")};
    QTest::newRow("Windows-1252 lu en UTF-8")
        << QByteArray("1/5 \x93"
                      "F\xEAte\x94 \x80 \x9C"
                      "uf\n")
        << "UTF8" << QStringList{QStringLiteral("1/5 “Fête” € œuf")};
    QTest::newRow("octets invalides seuls")
        << QByteArray("\xFF\xFE\na") << "UTF8"
        << QStringList{QStringLiteral("ÿþ"), QStringLiteral("a")};
    QTest::newRow("BOM UTF-8 en début d'une ligne en Latin-1")
        << QByteArray("a\n\xEF\xBB\xBF"
                      "b\xE9")
        << "UTF8" << QStringList{QStringLiteral("a"), QString(QChar(0xFEFF)) + u"bé"_qs};
    QTest::newRow("UTF-8 lu en MacRoman")
        << QByteArray("No\xC3\xABl") << "MacRoman" << QStringList{QStringLiteral("No√´l")};
}

void TstLireFichier::lignes()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, encodage);
    QFETCH(QStringList, attendu);
    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder beeps;
    const QString chemin = m_home.ecrire(QStringLiteral("evenements.txt"), contenu);
    const LectureFichier lecture = lire(chemin, encodage);
    QCOMPARE(lecture.statut, StatutLecture::Lu);
    QCOMPARE(lecture.texte.lignes(), attendu);
    QVERIFY(dialogues.dialogues.isEmpty());
    QCOMPARE(beeps.beeps, 0);
}

void TstLireFichier::jumeaux_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("encodage");
    QTest::addColumn<QString>("jumeau");
    const QString fr = donnee("evenements_utf8.txt");
    QTest::newRow("MacRoman, CR") << donnee("evenements_macroman.txt") << "MacRoman" << fr;
    QTest::newRow("Windows-1252, CR LF")
        << donnee("evenements_cp1252.txt") << "WindowsLatin1" << fr;
    QTest::newRow("Windows-1252 (ANSI)") << donnee("evenements_cp1252.txt") << "WindowsANSI" << fr;
    QTest::newRow("ISO-8859-15, sans fin")
        << donnee("evenements_iso8859-15.txt") << "ISOLatin9" << fr;
    QTest::newRow("UTF-16LE BOM en UTF16LE")
        << donnee("evenements_utf16le_bom.txt") << "UTF16LE" << fr;
    QTest::newRow("UTF-16LE BOM en UTF16") << donnee("evenements_utf16le_bom.txt") << "UTF16" << fr;
    QTest::newRow("Shift_JIS") << donnee("evenements_ja_shift_jis.txt") << "MacJapanese"
                               << donnee("evenements_ja_utf8.txt");
}

void TstLireFichier::jumeaux()
{
    QFETCH(QString, fichier);
    QFETCH(QString, encodage);
    QFETCH(QString, jumeau);
    TestSupport::DialogRecorder dialogues;
    const LectureFichier reference = lire(jumeau, QStringLiteral("UTF8"));
    QCOMPARE(reference.statut, StatutLecture::Lu);
    QVERIFY(reference.texte.lignes().size() >= 3);
    const LectureFichier lecture = lire(fichier, encodage);
    QCOMPARE(lecture.statut, StatutLecture::Lu);
    QCOMPARE(lecture.texte.lignes(), reference.texte.lignes());
    QVERIFY(dialogues.dialogues.isEmpty());
}

void TstLireFichier::echecLecture_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("supprimé avant la lecture") << "supprime";
    QTest::newRow("dossier") << "dossier";
    // Never ending, or blocking for ever: refused at once, as unreadable.
    QTest::newRow("/dev/zero") << "/dev/zero";
    QTest::newRow("/dev/urandom") << "/dev/urandom";
    QTest::newRow("FIFO sans écrivain") << "fifo";
    QTest::newRow("lien vers une FIFO") << "lien fifo";
    QTest::newRow("lien vers /dev/zero") << "lien zero";
    // 4 TB, sparse: more than any memory or allocator gives; the read-error
    // path, not an abort on std::bad_alloc.
    QTest::newRow("trop grand pour la mémoire") << "trop grand";
}

void TstLireFichier::echecLecture()
{
    QFETCH(QString, cas);
    QString chemin = m_home.ecrire(QStringLiteral("evenements.txt"), "14/02 Saint-Valentin\n");
    const QString fifo = m_home.home() + QStringLiteral("/tube.txt");
    const QString lien = m_home.home() + QStringLiteral("/lien.txt");
    QFile::remove(fifo);
    QFile::remove(lien);
    if (cas.contains(u"fifo")) QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (cas == QLatin1String("supprime"))
        QVERIFY(QFile::remove(chemin));
    else if (cas == QLatin1String("dossier"))
        chemin = m_home.home();
    else if (cas == QLatin1String("trop grand"))
        QVERIFY(texteClairseme(chemin, qint64(4) << 40));
    else if (cas == QLatin1String("fifo"))
        chemin = fifo;
    else if (cas.startsWith(u"lien"))
        QVERIFY(
            QFile::link(cas.endsWith(u"fifo") ? fifo : QStringLiteral("/dev/zero"), chemin = lien));
    else
        chemin = cas;
    // The failure is the outcome; the reader tells nobody (the window's and
    // quorisel-list's tests see the user told).
    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder beeps;
    TestSupport::AlertRecorder alertes;
    const LectureFichier lecture = lire(chemin, QStringLiteral("UTF8"));
    QCOMPARE(lecture.statut, StatutLecture::Echec);
    QVERIFY(lecture.texte.lignes().isEmpty());
    QCOMPARE(beeps.beeps, 0);
    QVERIFY(dialogues.dialogues.isEmpty());
    QVERIFY(alertes.alertes.isEmpty());
}

// An encoding the converters do not know reads nothing, and says nothing.
void TstLireFichier::encodageNonSupporte()
{
    TestSupport::DialogRecorder dialogues;
    TestSupport::AlertRecorder alertes;
    const QString chemin = m_home.ecrire(QStringLiteral("evenements.txt"), "a\n");
    for (const Encodage& encodage : {Encodage(), Encodage::duCharset("x-pas-un-jeu")}) {
        QVERIFY(!encodage.estSupporte());
        const LectureFichier lecture = lireLignesFichier(chemin, encodage);
        QCOMPARE(lecture.statut, StatutLecture::Echec);
        QVERIFY(lecture.texte.lignes().isEmpty());
    }
    QVERIFY(dialogues.dialogues.isEmpty());
    QVERIFY(alertes.alertes.isEmpty());
}

// A picture, a program, zeros or random bytes picked as the event file: not
// text in its encoding, refused before it is read, with the message that
// names it; text with a few stray controls, or a wider encoding's text read
// in that encoding, is read. The time a larger file takes is the
// benchmark's business.
void TstLireFichier::fichierBinaire_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("encodage");
    QTest::addColumn<bool>("binaire");
    QTest::newRow("PNG en UTF8") << "png"
                                 << "UTF8" << true;
    QTest::newRow("PNG en MacJapanese") << "png"
                                        << "MacJapanese" << true;
    // Random pairs of bytes are characters, rarely controls: read as before.
    QTest::newRow("PNG en UTF16") << "png"
                                  << "UTF16" << false;
    QTest::newRow("1 Mo aléatoires en UTF8") << "aleatoire"
                                             << "UTF8" << true;
    QTest::newRow("1 Mo aléatoires en MacJapanese") << "aleatoire"
                                                    << "MacJapanese" << true;
    QTest::newRow("1 Mo aléatoires en ISO_2022_JP") << "aleatoire"
                                                    << "ISO_2022_JP" << true;
    QTest::newRow("3 Mo de zéros en UTF8") << "zeros"
                                           << "UTF8" << true;
    QTest::newRow("3 Mo de zéros en UTF16") << "zeros"
                                            << "UTF16" << true;
    QTest::newRow("3 Mo de zéros en EBCDIC") << "zeros"
                                             << "EBCDIC_CP037" << true;
    QTest::newRow("texte, puis 3 Mo de zéros") << "texte zeros"
                                               << "UTF8" << true;
    QTest::newRow("texte en UTF-16LE lu en UTF8") << "utf16"
                                                  << "UTF8" << true;
    QTest::newRow("texte en UTF-16LE lu en UTF16") << "utf16"
                                                   << "UTF16" << false;
    QTest::newRow("texte avec des contrôles égarés") << "controles"
                                                     << "UTF8" << false;
    QTest::newRow("un seul octet nul") << "nul"
                                       << "UTF8" << true;
}

void TstLireFichier::fichierBinaire()
{
    QFETCH(QString, source);
    QFETCH(QString, encodage);
    QFETCH(bool, binaire);
    QByteArray octets;
    QByteArray texte;
    for (int i = 0; i < 20000; ++i)
        texte += QByteArray::number(i % 28 + 1) + "/5 Fête " + QByteArray::number(i) + "\r\n";
    if (source == QLatin1String("png")) {
        QFile png(donnee("image.png"));
        QVERIFY(png.open(QIODevice::ReadOnly));
        octets = png.readAll();
    } else if (source == QLatin1String("aleatoire")) {
        octets = octetsAleatoires(1024 * 1024, 2024);
    } else if (source.endsWith(u"zeros")) {
        octets = (source.startsWith(u"texte") ? texte : QByteArray()) + QByteArray(3 << 20, '\0');
    } else if (source == QLatin1String("utf16")) {
        const QString t = QString::fromUtf8(texte);
        octets = QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
    } else if (source == QLatin1String("controles")) {
        // Hostile lines: a NUL, a 0x01 or a DEL in one line of five.
        for (int i = 0; i < 2000; ++i)
            octets += QByteArray::number(i % 28 + 1) + (i % 5 ? "" : QByteArray(1, char(i % 3))) +
                      "/5 x\x7F" + QByteArray::number(i) + '\n';
    } else {
        octets = QByteArray(1, '\0');
    }
    const QString chemin = m_home.ecrire(QStringLiteral("image.txt"), octets);
    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder beeps;
    const LectureFichier lecture = lire(chemin, encodage);
    QVERIFY(dialogues.dialogues.isEmpty());
    QCOMPARE(beeps.beeps, 0);
    if (binaire) {
        QCOMPARE(lecture.statut, StatutLecture::Binaire);
        QVERIFY(lecture.texte.lignes().isEmpty());
        return;
    }
    QCOMPARE(lecture.statut, StatutLecture::Lu);
    QVERIFY(!lecture.texte.lignes().isEmpty());
    QVERIFY(dialogues.dialogues.isEmpty());
    for (const QString& ligne : lecture.texte.lignes()) {
        QVERIFY(estLigneUtilisable(ligne));
        QVERIFY(!ligne.contains(u'\n') && !ligne.contains(u'\r'));
    }
}

void TstLireFichier::grandFichierEnParallele()
{
    // A file of several megabytes is read and decoded in parts on several
    // threads: its lines keep the file's order, and the same lines are
    // skipped and the same bad bytes repaired as by one thread.
    const QByteArray remplissage(180, 'x');
    QByteArray octets;
    QStringList attendu;
    for (int i = 0; i < 60000; ++i) {
        if (i % 1000 == 7) {
            octets += "##########\n\n";
        } else if (i % 997 == 3) {
            octets += "bad \xC3 byte " + QByteArray::number(i) + "\r\n";
            attendu.append(QStringLiteral("bad Ã byte %1").arg(i));
        } else {
            octets += QByteArray::number(i % 28 + 1) + "/5 f\xC3\xAAte " + QByteArray::number(i) +
                      ' ' + remplissage + (i % 2 ? "\n" : "\r");
            attendu.append(QStringLiteral("%1/5 fête %2 ").arg(i % 28 + 1).arg(i) +
                           QString::fromLatin1(remplissage));
        }
    }
    QVERIFY(octets.size() > 10 * 1024 * 1024);
    const QString chemin = m_home.ecrire(QStringLiteral("grand.txt"), octets);
    for (int renforts : {0, 3}) {
        TestSupport::FixedThreads fils(renforts);
        const LectureFichier lecture = lire(chemin, QStringLiteral("UTF8"));
        QCOMPARE(lecture.statut, StatutLecture::Lu);
        QCOMPARE(lecture.texte.lignes().size(), attendu.size());
        QVERIFY(lecture.texte.lignes() == attendu);
    }
}

void TstLireFichier::decodageDirect_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<bool>("direct");
    QTest::newRow("ASCII") << QByteArray("14/2 Party") << true;
    QTest::newRow("two-byte and four-byte characters")
        << QByteArray("14/2 F\xC3\xAAte \xF0\x9F\x8E\x82") << true;
    QTest::newRow("invalid byte") << QByteArray("14/2 bad \xC3 byte") << false;
    QTest::newRow("cut sequence at the end") << QByteArray("14/2 \xE2\x82") << false;
    QTest::newRow("byte-order mark opening the line") << QByteArray("\xEF\xBB\xBF"
                                                                    "14/2 X")
                                                      << false;
}

void TstLireFichier::decodageDirect()
{
    // A line decoded straight into a caller's buffer is the line exactly;
    // one that needs repair, or keeps a mark as a character, is left to ligne().
    QFETCH(QByteArray, ligne);
    QFETCH(bool, direct);
    const TexteEvenements texte = apresUneLigne(ligne);
    TexteEvenements::Lecteur lecteur(texte, 0);
    QCOMPARE(lecteur.size(), 2);
    QVarLengthArray<char16_t, 64> tampon(ligne.size() + 1);
    const char16_t* fin = lecteur.decoderTelle(1, tampon.data());
    QCOMPARE(fin != nullptr, direct);
    if (fin) QCOMPARE(QStringView(tampon.data(), fin), lecteur.ligne(1));
}

void TstLireFichier::lignesNonUtf8()
{
    // Each line read as Windows-1252 is counted, once per reading; valid
    // lines, ASCII or not, are not.
    const TexteEvenements texte =
        TexteEvenements::duFichier("1/1 ok\n2/1 f\xC3\xAAte\n3/1 f\xEAte\n\xEF\xBB\xBF"
                                   "4/1 \xE9t\xE9\n",
                                   Encodage::duCharset("UTF-8"));
    TexteEvenements::Lecteur lecteur(texte, 0);
    QCOMPARE(lecteur.size(), 4);
    QStringList lignes;
    for (qsizetype i = 0; i < lecteur.size(); ++i)
        lignes << lecteur.ligne(i);
    QCOMPARE(lignes,
             QStringList({"1/1 ok", "2/1 fête", "3/1 fête", QChar(0xFEFF) + u"4/1 été"_qs}));
    QCOMPARE(lecteur.lignesNonUtf8(), 2);
    QCOMPARE(lecteur.debutLigne(2, 200), QStringLiteral("3/1 fête"));
    QCOMPARE(lecteur.lignesNonUtf8(), 3);
}

void TstLireFichier::encodagesDUnOctet()
{
    // The encodings of one character a byte that keep ASCII stay bytes,
    // decoded through a table: every line of every byte reads as the
    // converter reads it, an undefined byte left out. The others, multi-byte
    // or with shift states, are decoded by the converter as before.
    QByteArray contenu;
    for (int o = 0; o < 256; ++o)
        contenu +=
            "14/2 " + QByteArray(1, char(o)) + QByteArray(o % 7 == 0 ? 1 : 0, char(255 - o)) + '\n';
    contenu += "\x81\x82\x8D\x90\n\xA5\xA1\xFF\xFE\n";
    QStringList enOctets;
    const TableEncodages& table = tableEncodagesProgramme();
    for (int ligne = 0; ligne < table.count(); ++ligne) {
        const Encodage e = table.at(ligne);
        if (e.largeurUnite() != 1 || e.famille() == Encodage::Famille::Utf8) continue;
        const TexteEvenements texte = TexteEvenements::duFichier(contenu, e);
        QStringList attendu;
        QStringDecoder decodeur(e.nomCharset().constData(),
                                QStringConverter::Flag::Stateless |
                                    QStringConverter::Flag::ConvertInitialBom);
        for (const QByteArrayView octets : TexteEnLignes(contenu, e).lignes()) {
            decodeur.resetState();
            QString l = decodeur.decode(octets);
            if (decodeur.hasError()) l = Fncts::nettoiBadEncodTexte(octets, e);
            if (estLigneUtilisable(l)) attendu << l;
        }
        QVERIFY2(texte.lignes() == attendu, qPrintable(e.nomAffiche()));
        if (TexteEvenements::Lecteur(texte, 0).brut()) enOctets << e.nomAffiche();
    }
    for (const char* nom : {"ISOLatin1", "ISOLatin9", "WindowsLatin1", "MacRoman", "KOI8_R"})
        QVERIFY2(enOctets.contains(QLatin1String(nom)), nom);
    for (const char* nom :
         {"ASCII", "MacJapanese", "MacChineseTrad", "ISO_2022_JP", "EBCDIC_CP037"})
        QVERIFY2(!enOctets.contains(QLatin1String(nom)), nom);
}

void TstLireFichier::debutDeLongueLigne_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<int>("nonUtf8");
    QTest::addColumn<bool>("entiere"); // the whole line, not its beginning
    const QByteArray long_(1 << 20, 'x');
    QTest::newRow("short: whole") << QByteArray("14/2 f\xC3\xAAte") << 0 << true;
    QTest::newRow("long ASCII") << "14/2 " + long_ << 0 << false;
    QTest::newRow("long, a character across the first cut")
        << "14/2 " + QByteArray(4089, 'x') + "\xF0\x9F\x8E\x82" + long_ << 0 << false;
    // Its beginning is all the text it gives: read as Windows-1252 when that
    // beginning is not UTF-8, whatever the rest.
    QTest::newRow("long, Latin-1 at its start") << "14/2 f\xEAte " + long_ << 1 << false;
    QTest::newRow("long, Latin-1 far from its start") << "14/2 " + long_ + "\xEA" << 0 << false;
    // Controls are not kept: the beginning grows till it holds enough text.
    QTest::newRow("long, controls first")
        << QByteArray(300000, '\x01') + "14/2 " + long_ << 0 << false;
    QTest::newRow("only controls") << QByteArray(300000, '\x02') << 0 << true;
}

void TstLireFichier::debutDeLongueLigne()
{
    // A line's event needs its first units that the cleaning keeps: a long
    // line gives only its beginning, never with fewer of them than asked.
    QFETCH(QByteArray, ligne);
    QFETCH(int, nonUtf8);
    QFETCH(bool, entiere);
    const TexteEvenements texte = apresUneLigne(ligne);
    TexteEvenements::Lecteur lecteur(texte, 0);
    QCOMPARE(lecteur.size(), 2);
    const QString debut = lecteur.debutLigne(1, 200);
    QCOMPARE(lecteur.lignesNonUtf8(), nonUtf8);
    const QString tout = nonUtf8 ? QString::fromLatin1(ligne) : lecteur.ligne(1);
    QVERIFY(tout.startsWith(debut));
    QCOMPARE(debut == tout, entiere);
    const auto visibles =
        std::count_if(debut.begin(), debut.end(), [](QChar c) { return c.unicode() >= 0x20; });
    QVERIFY(visibles > 200 || entiere);
}

QTEST_GUILESS_MAIN(TstLireFichier)
#include "tst_lire_fichier.moc"
