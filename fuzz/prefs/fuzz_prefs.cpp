// Feeds arbitrary bytes to the preferences file's reader, as a file, and
// checks that every value it hands out is one the program can use.
//   fuzz_prefs -dict=fuzz/prefs/prefs.dict CORPUS fuzz/prefs/graines
#include "prefs/settings/reglages.h"
#include "prefs/settings/reglages_dependances.h"

#include <QString>

#include <cstddef>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace
{

void verifier(bool condition)
{
    if (!condition) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One file in memory for the whole run, read through its path as the
    // program reads its own.
    static const int fd = memfd_create("Quorisel Prefs.txt", 0);
    static const QString chemin = QStringLiteral("/proc/self/fd/%1").arg(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0) __builtin_trap();
    if (size > 0 && pwrite(fd, data, size, 0) != ssize_t(size)) __builtin_trap();

    Reglages r;
    r.dateDuJour = QDateTime(QDate(2027, 2, 14), QTime(10, 30));
    EtatFenetre f;
    EvenementsImportants g;
    r.prefsChargerDepuis(chemin, f, g, ContextePrefs());

    // Bytes may be no settings, or too many; the file itself is always read.
    const EchecPrefs::Raison raison = r.echecLecture.raison;
    verifier(!r.echecLecture || raison == EchecPrefs::PasDesReglages ||
             raison == EchecPrefs::TropGrand);
    verifier(f.sliderTolerInf >= ToleranceInfMin && f.sliderTolerInf <= ToleranceInfMax);
    verifier(f.sliderTolerSup >= ToleranceSupMin && f.sliderTolerSup <= ToleranceSupMax);
    verifier(f.popupEncodSrc >= 0 && f.popupEncodSrc <= Prefs::derniereLigneEncodages());
    verifier(f.popupFDate >= 0 && f.popupFDate < Prefs::nombreFormatsDate());
    verifier(f.volume >= 0 && f.volume <= 100);
    verifier(g.evDatImp.size() == g.size() && g.evIDpersImp.size() == g.size());
    verifier(f.policeTextes.size() == 3);
    verifier(r.derniereDate.isValid() && r.dateDerLaunch.isValid());
    return 0;
}
