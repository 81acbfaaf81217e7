/* The interface of the module that reads the desktop's address-book service
 * (Evolution Data Server). Plain C, so that neither GLib's headers nor Qt's
 * cross it: the module links only the service's libraries, and the program
 * loads it with dlopen only when the service is wanted. */
#ifndef QUORISEL_MODULE_EDS_H
#define QUORISEL_MODULE_EDS_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The module hides every other symbol. */
#define QUORISEL_EDS_EXPORT __attribute__((visibility("default")))

/* Raised whenever the functions or their meaning change. */
#define QUORISEL_EDS_VERSION 1

typedef struct QuoriselEdsRappels {
    void* contexte;
    /* A batch of contacts of the source `source` (its UID): their vCards,
     * UTF-8, one after another. Returns 0 to stop the reading. */
    int (*lot)(void* contexte, const char* source, const char* cartes, size_t taille);
    /* A source that could not be read, or the service that could not be
     * reached: one line, UTF-8. */
    void (*avertir)(void* contexte, const char* message);
    /* Non-zero to stop; asked between sources and between batches. */
    int (*arret)(void* contexte);
} QuoriselEdsRappels;

/* QUORISEL_EDS_VERSION. */
QUORISEL_EDS_EXPORT int quorisel_eds_version(void);

/* 1 when the service's source registry is already running on the session
 * bus. Starts nothing: no bus is launched and no service activated. */
QUORISEL_EDS_EXPORT int quorisel_eds_actif(void);

/* Reads every enabled address book of the registry, which the bus starts if
 * needed, source after source, in batches of at most `taille_lot` contacts.
 * Returns 0 when the registry could not be reached (after a warning), 1
 * otherwise, stopped or not. */
QUORISEL_EDS_EXPORT int quorisel_eds_parcourir(const QuoriselEdsRappels* rappels, int taille_lot);

#ifdef __cplusplus
}
#endif

#endif
