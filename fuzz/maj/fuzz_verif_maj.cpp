// Feeds arbitrary answers to the reading of the update check and checks what
// it would have the window open.
//   fuzz_verif_maj CORPUS fuzz/maj/graines
// The first byte: bit 3 a failed request, its other bits unused (the seeds
// keep them); the rest is the request's outcome (address, line end,
// body or failure message), in UTF-8.
#include "update/reponse_maj.h"

#include <cstddef>
#include <cstdint>

namespace
{

void verifier(bool condition)
{
    if (!condition) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const QString texte =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype fin = texte.indexOf(u'\n');
    Fncts::ResultatMaJ r;
    r.adresse = QUrl(texte.left(fin));
    r.echec = data[0] & 8;
    (r.echec ? r.message : r.corps) = fin < 0 ? QString() : texte.mid(fin + 1);
    const Fncts::AnnonceMaJ a = Fncts::lireReponseMaJ(r, QStringLiteral("1.6.1"));
    using Genre = Fncts::AnnonceMaJ::Genre;
    // Only the maker's site, checked by the reading, is opened for "Site web".
    if (a.genre == Genre::Nouvelle)
        verifier(a.site.scheme().compare(u"https", Qt::CaseInsensitive) == 0);
    // A failure or a page that is no version file announces no version.
    if (a.genre == Genre::Impossible) verifier(a.version.isEmpty() && a.site.isEmpty());
    if (r.echec)
        verifier(a.genre == Genre::Impossible && a.explication.startsWith(u"Server Error "));
    return 0;
}
