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
void GrandesPages(char* debut, qint64 taille)
{
    constexpr std::uintptr_t Page = 2 * 1024 * 1024;
    const std::uintptr_t a = (reinterpret_cast<std::uintptr_t>(debut) + Page - 1) & ~(Page - 1);
    const std::uintptr_t b = (reinterpret_cast<std::uintptr_t>(debut) + std::uintptr_t(taille)) & ~(Page - 1);
    if (b > a) madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
}

// Bytes [debut, fin) of `fd` at the same place in `tampon`: where the reading
// stopped (short of `fin` at the file's end), or -1 on a read error.
qint64 LireMorceau(int fd, char* tampon, qint64 debut, qint64 fin)
{
    qint64 lu = debut;
    while (lu < fin) {
        const ssize_t n = ::pread(fd, tampon + lu, std::size_t(fin - lu), off_t(lu));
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
qint64 LireEnMorceaux(int fd, char* tampon, qint64 taille)
{
    constexpr qint64 Morceau = qint64(8) << 20;
    qint64 continus = 0;
    bool erreur = false;
    Fncts::TraiterEnBlocs(
        (taille + Morceau - 1) / Morceau,
        [&](qsizetype j) {
            return LireMorceau(fd, tampon, j * Morceau, std::min(taille, (j + 1) * Morceau));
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
std::optional<QByteArray> LireContenu(QFile& fichier)
{
    const qint64 taille = fichier.size();
    QByteArray contenu(taille, Qt::Uninitialized);
    GrandesPages(contenu.data(), taille);
    const qint64 lu = LireEnMorceaux(fichier.handle(), contenu.data(), taille);
    if (lu < 0) return std::nullopt;
    contenu.truncate(lu);
    if (lu == taille && fichier.seek(lu)) contenu += fichier.readAll();
    if (fichier.error() != QFileDevice::NoError) return std::nullopt;
    return contenu;
}

// The file's lines, or nothing when it cannot be read or held.
std::optional<TexteEvenements> LireTexte(QFile& fichier, const Encodage& encodage)
{
    try {
        std::optional<QByteArray> lu = LireContenu(fichier);
        fichier.close();
        if (!lu) return std::nullopt;
        return TexteEvenements::DuFichier(std::move(*lu), encodage);
    } catch (const std::bad_alloc&) {
        // Every buffer of the reading is gone by now: the caller's dialog has room.
        return std::nullopt;
    }
}

} // namespace

// The file is read in one go, then cut into lines in its encoding: a line is
// checked and repaired on its own, so one bad byte costs only its own line's
// garbage, never the rest of the file.
LectureFichier LireLignesFichier(const QString& chemin, const Encodage& encodage)
{
    QFile fichier(chemin);
    // Only a regular file, links resolved: /dev/zero never ends, and a FIFO
    // without a writer blocks the open for ever.
    if (!encodage.estSupporte() || !QFileInfo(chemin).isFile() ||
        !fichier.open(QIODevice::ReadOnly))
        return {StatutLecture::Echec, {}};
    std::optional<TexteEvenements> texte = LireTexte(fichier, encodage);
    if (!texte) return {StatutLecture::Echec, {}};
    return {StatutLecture::Lu, std::move(*texte)};
}
