// Feeds arbitrary bytes to the calendar file reader and checks what it hands out.
//   fuzz_ics -dict=fuzz/ics/ics.dict CORPUS
#include "engine/icsfile/lecteur_ics.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView octets(reinterpret_cast<const char*>(data), qsizetype(size));
    const LectureIcs lecture = LireTexteIcs(octets);
    if (lecture.statut != LectureIcs::Statut::Lu && !lecture.evenements.isEmpty()) __builtin_trap();
    for (const EvenementIcs& e : lecture.evenements) {
        // Every event has a day, a one-line summary, and a time only when it is timed.
        if (!e.jour.isValid() || e.resume.isEmpty() || e.resume.contains(u'\n')) __builtin_trap();
        if (e.debut.isValid() && (e.annuel || e.debut.date() != e.jour)) __builtin_trap();
    }
    return 0;
}
