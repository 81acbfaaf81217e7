/* The interface of the two modules over the desktop's address-book service
 * (Evolution Data Server): a small one, on GIO alone, that tells whether the
 * service runs, and the reader, on the service's own libraries, loaded only
 * when the service is to be read. Plain C, so that neither GLib's headers nor
 * Qt's cross it. */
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

/* QUORISEL_EDS_VERSION, in both modules. */
QUORISEL_EDS_EXPORT int quorisel_eds_version(void);

/* The small module: 1 when the service's source registry already runs on the
 * session bus at `adresse`. Starts nothing: no service is activated. */
QUORISEL_EDS_EXPORT int quorisel_eds_actif(const char* adresse);

/* The reader: every enabled address book of the registry, which the session
 * bus starts if needed, source after source, in batches of at most
 * `taille_lot` contacts. The caller has made sure that there is a session bus
 * (GLib would launch one otherwise). Returns 0 when the registry could not be
 * reached (after a warning), 1 otherwise, stopped or not. */
QUORISEL_EDS_EXPORT int quorisel_eds_parcourir(const QuoriselEdsRappels* rappels, int taille_lot);

#ifdef __cplusplus
}
#endif

#endif
