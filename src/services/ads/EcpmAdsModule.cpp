/*
 * Sends advert calls either to one default service or across a list of alternative sources,
 * decided per advert kind on each call. In eCPM mode a load starts a coroutine that asks one
 * source at a time and pauses between them, while a show picks among whatever is loaded at that
 * moment. The two share no result: the walk only leaves adverts loaded in the sources, and the
 * show asks them again. The sources are held as plain pointers, so they must outlive this object.
 */
#include "services/ads/EcpmAdsModule.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Log.h"

namespace Korvo {

namespace {
std::string Name(AdsEnum type) {
    return EnumNames<AdsEnum>::names[std::size_t(type)];
}
// Trims the six decimals of to_string for the log: 2.5 gives "2.500000" and then "2.5"; 3 gives
// "3.000000", then "3." and, with the dot dropped, "3".
std::string Number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
}  // namespace

EcpmAdsModule::EcpmAdsModule(BaseBehaviour& runner, IAdsService& defaultAds,
                             std::vector<IAdsService*> listAds)
    : m_ListEcpmAds(std::move(listAds)), m_DefaultAds(defaultAds), m_LoadRunner(&runner) {}

EcpmAdsModule::~EcpmAdsModule() {
    StopLoad();
}

bool EcpmAdsModule::IsUseEcpm(AdsEnum type) const {
    // Looks up with find, so a kind that was never set counts as off and gets no map entry.
    auto it = m_IsUseEcpm.find(type);
    return it != m_IsUseEcpm.end() && it->second;
}

bool EcpmAdsModule::IsLoadRunning() const {
    return engine::RoutineScheduler::IsRunning(m_LoadCoroutine);
}

void EcpmAdsModule::StopLoad() {
    if (BaseBehaviour* runner = m_LoadRunner.Get()) runner->StopCoroutine(m_LoadCoroutine);
    m_LoadCoroutine = {};
}

void EcpmAdsModule::Load(AdsEnum type, Callback callback) {
    if (!IsUseEcpm(type)) return m_DefaultAds.Load(type, std::move(callback));
    StopLoad();
    if (BaseBehaviour* runner = m_LoadRunner.Get())
        m_LoadCoroutine = runner->StartCoroutine(IE_LoadAdsOptions(type));
}

bool EcpmAdsModule::IsWalkDone(AdsEnum type, std::size_t i) {
    IAdsService& source = *m_ListEcpmAds[i];
    // The comparison is strict: a loaded default at 5 ends the walk before a source at 3, but not
    // before one at 5 or 8.
    if (m_DefaultAds.IsLoaded(type) && m_DefaultAds.GetEcpm(type) > source.GetEcpm(type)) {
        engine::Log::Info(Name(type) +
                          " Already Loaded default ads better ecpm: " + Number(m_DefaultAds.GetEcpm(type)));
        return true;
    }
    // A source asked in an earlier step may have filled during the wait. It comes first in
    // priority, so later ones need not be asked.
    for (std::size_t j = 0; j < i; ++j) {
        IAdsService& earlier = *m_ListEcpmAds[j];
        if (earlier.GetInfo(type).empty() || !earlier.IsLoaded(type)) continue;
        engine::Log::Info(Name(type) + " Already Loaded ads ecpm: " + Number(earlier.GetEcpm(type)));
        return true;
    }
    if (source.IsLoaded(type)) {
        engine::Log::Info(Name(type) + " Already Loaded ads ecpm: " + Number(source.GetEcpm(type)));
        return true;
    }
    return false;
}

// With three usable sources and none filling, they are asked at about 0, 2.5 and 5 seconds, and
// the walk ends at about 7.5, as the last one is waited for too.
engine::Routine EcpmAdsModule::IE_LoadAdsOptions(AdsEnum type) {
    for (std::size_t i = 0; i < m_ListEcpmAds.size(); ++i) {
        IAdsService& source = *m_ListEcpmAds[i];
        if (source.GetInfo(type).empty()) continue;
        if (IsWalkDone(type, i)) break;
        engine::Log::Info(Name(type) + " Load ads ecpm:" + Number(source.GetEcpm(type)));
        source.Load(type, nullptr);
        co_await engine::WaitForSecondsRealtime(SOURCE_WAIT);
    }
    m_LoadCoroutine = {};
}

IAdsService& EcpmAdsModule::BestLoaded(AdsEnum type) {
    IAdsService* best = &m_DefaultAds;
    // Starts from a loaded service where there is one. With an unloaded default at 5 and loaded
    // sources at 3 and 4, this picks 3 and the next loop raises it to 4; starting from the
    // default, neither would beat 5. With nothing loaded the default is returned.
    if (!m_DefaultAds.IsLoaded(type)) {
        for (IAdsService* source : m_ListEcpmAds) {
            if (source->IsLoaded(type)) {
                best = source;
                break;
            }
        }
    }
    for (IAdsService* source : m_ListEcpmAds) {
        if (source->GetEcpm(type) > best->GetEcpm(type) && source->IsLoaded(type)) best = source;
    }
    return *best;
}

void EcpmAdsModule::Show(AdsEnum type, Callback callback) {
    if (!IsUseEcpm(type)) return m_DefaultAds.Show(type, std::move(callback));
    IAdsService& best = BestLoaded(type);
    engine::Log::Info(Name(type) + " Show Best Ecpm: " + Number(best.GetEcpm(type)));
    best.Show(type, std::move(callback));
}

bool EcpmAdsModule::IsLoaded(AdsEnum type) {
    if (IsUseEcpm(type)) {
        for (IAdsService* source : m_ListEcpmAds)
            if (source->IsLoaded(type)) return true;
    }
    return m_DefaultAds.IsLoaded(type);
}

void EcpmAdsModule::SetOnClick(AdsEnum type, std::function<void()> callback) {
    if (IsUseEcpm(type)) {
        // Each source gets a copy; the callback is moved only into the last call, as an earlier
        // move could leave the others with an empty one.
        for (IAdsService* source : m_ListEcpmAds) source->SetOnClick(type, callback);
    }
    m_DefaultAds.SetOnClick(type, std::move(callback));
}

void EcpmAdsModule::Hide(AdsEnum type) {
    if (IsUseEcpm(type)) {
        // Which source was shown is not remembered, so all are told to hide.
        for (IAdsService* source : m_ListEcpmAds) source->Hide(type);
    }
    m_DefaultAds.Hide(type);
}

}  // namespace Korvo
