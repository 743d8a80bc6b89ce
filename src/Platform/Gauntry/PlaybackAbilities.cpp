#include "Gauntry/PlaybackAbilities.h"

#include "Dravik/Dravik.h"
#include "Reelwright/PlaybackRecords.h"

#include <map>
#include <mutex>
#include <utility>

namespace Gauntry {

namespace {

constexpr std::size_t kNonceLength = 32;
constexpr int kDigestMode = 1;
constexpr int kAnyChannel = -1;

std::recursive_mutex answersMutex;

// The answers of one kind of ability, by login and channel.
template <class T> std::map<std::pair<long, int>, T>& answers() {
    static std::map<std::pair<long, int>, T> table;
    return table;
}

template <class T> void setAnswer(long login, int channel, std::optional<T> answer) {
    std::lock_guard lock(answersMutex);
    if (answer) {
        answers<T>()[{login, channel}] = std::move(*answer);
    } else {
        answers<T>().erase({login, channel});
    }
}

template <class T> bool getAnswer(T& out, int& error, long login, int channel) {
    std::lock_guard lock(answersMutex);
    const auto found = answers<T>().find({login, channel});
    if (found == answers<T>().end()) {
        error = kAbilityNotAnswered;
        return false;
    }
    out = found->second;
    error = kNoAbilityError;
    return true;
}

std::map<long, std::string>& streamKeys() {
    static std::map<long, std::string> keys;
    return keys;
}

} // namespace

bool FishEyeAbility::GetFishEyeAbility(FishEyeAbility& ability, int& error, long login, int channel,
                                       const std::string&) {
    return getAnswer(ability, error, login, channel);
}
void FishEyeAbility::SetAnswer(long login, int channel, std::optional<FishEyeAbility> answer) {
    setAnswer(login, channel, std::move(answer));
}

bool BasicCapability::GetBasicCapability(BasicCapability& capability, int& error, long login) {
    return getAnswer(capability, error, login, kAnyChannel);
}
void BasicCapability::SetAnswer(long login, std::optional<BasicCapability> answer) {
    setAnswer(login, kAnyChannel, std::move(answer));
}

bool RecordAbility::GetRecordAbility(RecordAbility& ability, int& error, long login) {
    return getAnswer(ability, error, login, kAnyChannel);
}
void RecordAbility::SetAnswer(long login, std::optional<RecordAbility> answer) {
    setAnswer(login, kAnyChannel, std::move(answer));
}

bool ChannelInputAbility::GetChannelInputAbility(ChannelInputAbility& ability, int& error, long login,
                                                 int channel, const std::string&) {
    return getAnswer(ability, error, login, channel);
}
void ChannelInputAbility::SetAnswer(long login, int channel, std::optional<ChannelInputAbility> answer) {
    setAnswer(login, channel, std::move(answer));
}

bool ChannelInfoAbility::GetChannelInfoAbility(ChannelInfoAbility& ability, int& error, long login,
                                               int channel, const std::string&) {
    return getAnswer(ability, error, login, channel);
}
void ChannelInfoAbility::SetAnswer(long login, int channel, std::optional<ChannelInfoAbility> answer) {
    setAnswer(login, channel, std::move(answer));
}

bool ConfigCapXML::GetCheckInfoCfg(NetworkCap& capability, int& error, long login) {
    return getAnswer(capability, error, login, kAnyChannel);
}

void ConfigCapXML::SetNetworkAnswer(long login, std::optional<NetworkCap> answer) {
    setAnswer(login, kAnyChannel, std::move(answer));
}

void ConfigCapXML::SetDeviceStreamKey(long login, std::optional<std::string> key) {
    std::lock_guard lock(answersMutex);
    if (key) {
        streamKeys()[login] = *key;
    } else {
        streamKeys().erase(login);
    }
}

bool ConfigCapXML::SetCheckInfoCfg(const CheckInfoCfg& config, ResponseStatus& status, int& error,
                                   long login) {
    std::string key;
    {
        std::lock_guard lock(answersMutex);
        const auto found = streamKeys().find(login);
        if (found == streamKeys().end()) {
            error = kAbilityNotAnswered;
            dravik::SetLastError(dravik::kNotSupported);
            return false;
        }
        key = found->second;
    }
    Reelwright::TargeInfo expected;
    Reelwright::SHAEncrypt(expected, {config.szNonce.substr(0, kNonceLength) + key}, kDigestMode);
    if (expected.szText != config.szDigest) {
        error = kAbilityNotAnswered;
        status.iStatusCode = static_cast<int>(dravik::kStreamKeyRejected);
        dravik::SetLastError(dravik::kStreamKeyRejected);
        return false;
    }
    error = kNoAbilityError;
    status.iStatusCode = 0;
    dravik::SetLastError(dravik::kNoError);
    return true;
}

void ClearAbilityAnswers() {
    std::lock_guard lock(answersMutex);
    answers<FishEyeAbility>().clear();
    answers<BasicCapability>().clear();
    answers<RecordAbility>().clear();
    answers<ChannelInputAbility>().clear();
    answers<ChannelInfoAbility>().clear();
    answers<NetworkCap>().clear();
    streamKeys().clear();
}

} // namespace Gauntry
