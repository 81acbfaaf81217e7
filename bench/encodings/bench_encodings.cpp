// Repairing and reading binary garbage: NettoiBadEncod on 10 MB of random
// bytes, LireLignesFichier on a 10 MB binary file (refused from a few slices where
// it is mostly controls in the encoding), in a few encodings.
#include "common/encodings/nettoyage.h"
#include "common/encodings/table_encodages.h"
#include "engine/textfile/lire_fichier.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace
{

constexpr qsizetype DixMo = 10 * 1024 * 1024;

QByteArray octetsAleatoires(qsizetype taille)
{
    QByteArray octets(taille, '\0');
    QRandomGenerator(2024).fillRange(reinterpret_cast<quint32*>(octets.data()), taille / 4);
    return octets;
}

// About `taille` bytes of Japanese and Latin text in `e`, with one bad byte
// (0xFF) in the middle.
QByteArray texteValide(const Encodage& e, qsizetype taille)
{
    const QByteArray phrase =
        e.encoder(QStringLiteral("14/02 バレンタインデー、佐藤さんの誕生日 (1984) ok\n"));
    QByteArray texte;
    texte.reserve(taille + phrase.size());
    while (texte.size() < taille)
        texte.append(phrase);
    texte[texte.size() / 2] = '\xFF';
    return texte;
}

double tempsProcesseurMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Mesure {
    double murMs = 1e12;        // wall clock, best of three
    double processeurMs = 1e12; // CPU time, best of three (the machine may be shared)
};

Mesure mesurer(const std::function<qsizetype()>& travail, qsizetype& taille)
{
    Mesure m;
    for (int essai = 0; essai < 3; ++essai) {
        QElapsedTimer chrono;
        chrono.start();
        const double debut = tempsProcesseurMs();
        taille = travail();
        m.processeurMs = std::min(m.processeurMs, tempsProcesseurMs() - debut);
        m.murMs = std::min(m.murMs, chrono.nsecsElapsed() / 1e6);
    }
    return m;
}

Encodage encodageNomme(const char* nom)
{
    const TableEncodages& table = tableEncodagesProgramme();
    return table.at(table.indexDuNom(QLatin1String(nom)));
}

} // namespace

int main()
{
    const QByteArray aleatoire = octetsAleatoires(DixMo);
    // One long valid line with a single bad byte at its start.
    QByteArray presqueValide(DixMo, 'a');
    presqueValide[0] = '\xFF';

    std::printf("NettoiBadEncod, 10 MB in one text (best of 3)\n");
    const auto afficher = [](const char* quoi, const char* nom, const Mesure& m, qsizetype n,
                             const char* unite) {
        std::printf("  %-22s %-12s %7.1f ms wall %7.1f ms CPU  (%lld %s)\n", quoi, nom, m.murMs,
                    m.processeurMs, (long long)n, unite);
    };
    for (const char* nom : {"UTF8", "MacJapanese", "ISO_2022_JP", "UTF16LE"}) {
        const Encodage e = encodageNomme(nom);
        qsizetype n = 0;
        Mesure m = mesurer([&] { return Fncts::nettoiBadEncod(aleatoire, e).size(); }, n);
        afficher("random bytes", nom, m, n, "bytes kept");
        m = mesurer([&] { return Fncts::nettoiBadEncodTexte(aleatoire, e).size(); }, n);
        afficher("random bytes, as text", nom, m, n, "characters");
    }
    qsizetype n = 0;
    const Mesure m = mesurer(
        [&] { return Fncts::nettoiBadEncod(presqueValide, encodageNomme("UTF8")).size(); }, n);
    afficher("one bad byte", "UTF8", m, n, "bytes kept");
    // Real text, valid but for one byte in its middle: one pass, whatever the
    // encoding (ISO-2022-JP is read by the converter itself, in long runs).
    for (const char* nom : {"UTF8", "MacJapanese", "ISO_2022_JP", "EUC_JP"}) {
        const Encodage e = encodageNomme(nom);
        const QByteArray texte = texteValide(e, DixMo);
        qsizetype n = 0;
        Mesure m = mesurer([&] { return Fncts::nettoiBadEncod(texte, e).size(); }, n);
        afficher("text, one bad byte", nom, m, n, "bytes kept");
        m = mesurer([&] { return Fncts::nettoiBadEncodTexte(texte, e).size(); }, n);
        afficher("same, as text", nom, m, n, "characters");
    }

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("binaire.txt"));
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(aleatoire) != aleatoire.size())
        return 1;
    fichier.close();
    // Refused from its slices where it is mostly controls; else read, cut
    // and decoded to the last line (UTF-8 lines are decoded only when read,
    // here all of them).
    std::printf(
        "LireLignesFichier, 10 MB binary file: refused, or every line decoded (best of 3)\n");
    for (const char* nom : {"UTF8", "MacJapanese", "MacRoman", "UTF16", "ISO_2022_JP"}) {
        const Encodage e = encodageNomme(nom);
        qsizetype lignes = 0;
        bool refuse = false;
        const Mesure m = mesurer(
            [&] {
                const LectureFichier lecture = lireLignesFichier(chemin, e);
                refuse = lecture.statut == StatutLecture::Binaire;
                return lecture.texte.lignes().size();
            },
            lignes);
        afficher(refuse ? "binary file, refused" : "binary file", nom, m, lignes, "lines");
    }
    return 0;
}
