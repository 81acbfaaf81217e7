#include "engine/textfile/lire_fichier.h"

#include "common/blocs_paralleles.h"

#include <QFile>
#include <QFileInfo>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>
#include <optional>

namespace
{

// Asks for the large pages of a buffer's inside: a 40 MB read faults in 2 MB
// pages, not 4 kB (1,000,000 lines: 27,000 page faults instead of 36,000, make bench).
void grandesPages(char* debut, qint64 taille)
{
    constexpr std::uintptr_t Page = 2 * 1024 * 1024;
    const std::uintptr_t a = (reinterpret_cast<std::uintptr_t>(debut) + Page - 1) & ~(Page - 1);
    const std::uintptr_t b =
        (reinterpret_cast<std::uintptr_t>(debut) + std::uintptr_t(taille)) & ~(Page - 1);
    if (b > a) madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
}

// `taille` bytes of `fd` from `position` into `destination`: how many were
// read (fewer at the file's end), or -1 on a read error.
qint64 lireOctets(int fd, char* destination, qint64 position, qint64 taille)
{
    qint64 lu = 0;
    while (lu < taille) {
        const ssize_t n =
            ::pread(fd, destination + lu, std::size_t(taille - lu), off_t(position + lu));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        lu += n;
    }
    return lu;
}

// The first `taille` bytes of `fd`, in pieces read side by side on several
// threads: the copy out of the page cache takes a core's time (40 MB in 9 ms
// instead of 14 on two cores). The bytes read with no gap from the start, or
// -1 on a read error.
qint64 lireEnMorceaux(int fd, char* tampon, qint64 taille)
{
    constexpr qint64 Morceau = qint64(8) << 20;
    qint64 continus = 0;
    bool erreur = false;
    Fncts::traiterEnBlocs((taille + Morceau - 1) / Morceau,
                          [&](qsizetype j) {
                              const qint64 debut = j * Morceau;
                              const qint64 lu = lireOctets(fd, tampon + debut, debut,
                                                           std::min(taille - debut, Morceau));
                              return lu < 0 ? lu : debut + lu;
                          },
                          [&](qsizetype j, qint64 fin) {
                              erreur = fin < 0;
                              continus = std::max<qint64>(fin, 0);
                              // A short piece: the file ends there now, whatever came after.
                              return !erreur && fin == std::min(taille, (j + 1) * Morceau);
                          });
    return erreur ? -1 : continus;
}

// The whole file, read to the size it has now and then to its end should it
// have grown; throws std::bad_alloc when it does not fit in memory.
std::optional<QByteArray> lireContenu(QFile& fichier)
{
    const qint64 taille = fichier.size();
    QByteArray contenu(taille, Qt::Uninitialized);
    grandesPages(contenu.data(), taille);
    const qint64 lu = lireEnMorceaux(fichier.handle(), contenu.data(), taille);
    if (lu < 0) return std::nullopt;
    contenu.truncate(lu);
    if (lu == taille && fichier.seek(lu)) contenu += fichier.readAll();
    if (fichier.error() != QFileDevice::NoError) return std::nullopt;
    return contenu;
}

// Whether a control character other than the tab, the line ends and the
// page breaks, which text files hold, is one of binary data.
bool estControleBinaire(QChar c)
{
    return c.unicode() < 0x20 && (c.unicode() < u'\t' || c.unicode() > u'\r');
}

// Up to four slices of the file spread over it, read before the file itself.
// Decoded in `encodage`, text holds next to no controls, and binary data
// (zeros, pictures, programs, text in a wider encoding) many: above one
// character in 32, the file is not text in that encoding. A slice may cut a
// character at its ends: a few units, not enough to matter.
bool estBinaire(int fd, qint64 taille, const Encodage& encodage)
{
    constexpr qint64 Tranche = qint64(64) << 10;
    constexpr int Tranches = 4;
    qsizetype controles = 0;
    qsizetype unites = 0;
    QByteArray octets;
    const int nombre = taille <= Tranches * Tranche ? 1 : Tranches;
    for (int k = 0; k < nombre; ++k) {
        // On a multiple of four: the start of a code unit in every encoding.
        const qint64 debut = nombre == 1 ? 0 : (taille - Tranche) * k / (Tranches - 1) / 4 * 4;
        octets.resize(qsizetype(nombre == 1 ? taille : Tranche));
        const qint64 lu = lireOctets(fd, octets.data(), debut, octets.size());
        if (lu < 0) return false; // the reading proper says what went wrong
        const QString texte = encodage.decoder(QByteArrayView(octets).first(qsizetype(lu)));
        unites += texte.size();
        controles += std::count_if(texte.cbegin(), texte.cend(), estControleBinaire);
    }
    return controles * 32 > unites;
}

enum class Contenu { Texte, Binaire, Illisible };

// The file's lines, or why there are none: not text, or it cannot be read or held.
Contenu lireTexte(QFile& fichier, const Encodage& encodage, TexteEvenements& texte)
{
    try {
        if (estBinaire(fichier.handle(), fichier.size(), encodage)) return Contenu::Binaire;
        std::optional<QByteArray> lu = lireContenu(fichier);
        fichier.close();
        if (!lu) return Contenu::Illisible;
        texte = TexteEvenements::duFichier(std::move(*lu), encodage);
        return Contenu::Texte;
    } catch (const std::bad_alloc&) {
        // Every buffer of the reading is gone by now: the caller's dialog has room.
        return Contenu::Illisible;
    }
}

} // namespace

// The file is read in one go, then cut into lines in its encoding: a line is
// checked and repaired on its own, so one bad byte costs only its own line's
// garbage, never the rest of the file.
LectureFichier lireLignesFichier(const QString& chemin, const Encodage& encodage)
{
    QFile fichier(chemin);
    // Only a regular file, links resolved: /dev/zero never ends, and a FIFO
    // without a writer blocks the open for ever.
    if (!encodage.estSupporte() || !QFileInfo(chemin).isFile() ||
        !fichier.open(QIODevice::ReadOnly))
        return {StatutLecture::Echec, {}};
    LectureFichier lecture;
    switch (lireTexte(fichier, encodage, lecture.texte)) {
    case Contenu::Texte:
        lecture.statut = StatutLecture::Lu;
        break;
    case Contenu::Binaire:
        lecture.statut = StatutLecture::Binaire;
        break;
    case Contenu::Illisible:
        break;
    }
    return lecture;
}
