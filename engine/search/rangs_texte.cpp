#include "engine/search/rangs_texte.h"

#include "engine/search/index_textes.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace
{

std::vector<quint32> Ordonner(const QStringList& textes)
{
    // Each text's prefix settles most comparisons without reading the texts.
    struct Cle {
        std::uint64_t prefixe;
        quint32 position;
    };
    std::vector<Cle> cles;
    cles.reserve(std::size_t(textes.size()));
    for (qsizetype i = 0; i < textes.size(); ++i)
        cles.push_back({PrefixeSansCasse(textes.at(i)), quint32(i)});
    std::sort(cles.begin(), cles.end(), [&textes](const Cle& a, const Cle& b) {
        if (a.prefixe != b.prefixe) return a.prefixe < b.prefixe;
        const int c = ComparerSansCasse(textes.at(a.position), textes.at(b.position));
        return c != 0 ? c < 0 : a.position < b.position;
    });
    std::vector<quint32> rangs(cles.size());
    for (std::size_t k = 0; k < cles.size(); ++k)
        rangs[cles[k].position] = quint32(k);
    return rangs;
}

} // namespace

RangsTexte::RangsTexte() : m_futur(m_promesse.future())
{
    m_promesse.start();
}

std::shared_ptr<RangsTexte> RangsTexte::Calculer(const QStringList& textes)
{
    auto r = std::make_shared<RangsTexte>();
    r->fixer(Ordonner(textes));
    return r;
}

std::shared_ptr<RangsTexte> RangsTexte::EnFond(QStringList textes)
{
    auto r = std::make_shared<RangsTexte>();
    // The thread owns its copy of the list and a share of the result: the
    // list's owner never waits for it to end.
    try {
        std::thread([r, textes] { r->fixer(Ordonner(textes)); }).detach();
    } catch (const std::system_error&) {
        r->fixer(Ordonner(textes)); // no thread to be had
    }
    return r;
}

const std::vector<quint32>& RangsTexte::rangs()
{
    m_futur.waitForFinished();
    return m_rangs;
}

void RangsTexte::fixer(std::vector<quint32> rangs)
{
    m_rangs = std::move(rangs);
    m_promesse.finish();
}
