#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The readers of the device abilities that playback needs. Each ability is built from the device's text
// (empty for a fresh query) and filled by its query, which returns false when the device does not answer
// it. A device's answers are what was set for its login (and channel) with SetAnswer; without a real
// device, the host or a test sets them.
namespace Gauntry {

// The capability library's error numbers.
inline constexpr int kNoAbilityError = 0;
inline constexpr int kAbilityNotAnswered = 23;

struct VideoResolutionEntryOfPlayConvert {
    int iResolution = 0;
    std::string szName; // UTF-8
    std::vector<int> vecFrameRate;
    int iBitRateMin = 0;
    int iBitRateMax = 0;
    int iBitRateDefault = 0;
    bool bBitRateList = true;
    std::vector<int> vecBitRate;
};

struct HumanFeature {
    bool bEnable = false;
    int iFeatureMask = 0;
    friend bool operator==(const HumanFeature&, const HumanFeature&) = default;
};

struct ObjectFeature {
    std::int64_t llFeatureMask = 0;
    int iCount = 0;
    friend bool operator==(const ObjectFeature&, const ObjectFeature&) = default;
};

class FishEyeAbility {
public:
    explicit FishEyeAbility(const std::string& text = {}) : m_text(text) {}
    static bool GetFishEyeAbility(FishEyeAbility& ability, int& error, long login, int channel,
                                  const std::string& extra);
    static void SetAnswer(long login, int channel, std::optional<FishEyeAbility> answer);

    bool bFishEye = false;

private:
    std::string m_text;
};

class BasicCapability {
public:
    explicit BasicCapability(const std::string& text = {}) : m_text(text) {}
    static bool GetBasicCapability(BasicCapability& capability, int& error, long login);
    static void SetAnswer(long login, std::optional<BasicCapability> answer);

    bool bMotionDetectionSearch = false;

private:
    std::string m_text;
};

class RecordAbility {
public:
    explicit RecordAbility(const std::string& text = {}) : m_text(text) {}
    static bool GetRecordAbility(RecordAbility& ability, int& error, long login);
    static void SetAnswer(long login, std::optional<RecordAbility> answer);

    bool bTag = false;
    bool bTranscoding = false;
    bool bTraversingPlaneSearch = false;
    bool bIntrusionSearch = false;
    bool bFurtherRecord = false;
    std::vector<VideoResolutionEntryOfPlayConvert> vecResolution;
    HumanFeature struFirstHuman;
    ObjectFeature struFirstObject;
    HumanFeature struSecondHuman;
    ObjectFeature struSecondObject;

private:
    std::string m_text;
};

class ChannelInputAbility {
public:
    explicit ChannelInputAbility(const std::string& text = {}) : m_text(text) {}
    static bool GetChannelInputAbility(ChannelInputAbility& ability, int& error, long login, int channel,
                                       const std::string& extra);
    static void SetAnswer(long login, int channel, std::optional<ChannelInputAbility> answer);

    std::vector<std::string> vecInput; // the kinds of input the channel takes, such as "POS"

private:
    std::string m_text;
};

class ChannelInfoAbility {
public:
    explicit ChannelInfoAbility(const std::string& text = {}) : m_text(text) {}
    static bool GetChannelInfoAbility(ChannelInfoAbility& ability, int& error, long login, int channel,
                                      const std::string& extra);
    static void SetAnswer(long login, int channel, std::optional<ChannelInfoAbility> answer);

    bool bSkyglint = false; // the channel is a panoramic channel

private:
    std::string m_text;
};

// The device's network capabilities, as far as the stream-key check needs them.
class NetworkCap {
public:
    explicit NetworkCap(const std::string& text = {}) : m_text(text) {}
    bool bCheckInfo = false; // the device checks the client's stream key

private:
    std::string m_text;
};

// A stream-key check: a nonce and the digest of the nonce followed by the key.
class CheckInfoCfg {
public:
    explicit CheckInfoCfg(const std::string& text = {}) : m_text(text) {}
    std::string szNonce;
    std::string szDigest;

private:
    std::string m_text;
};

class ResponseStatus {
public:
    explicit ResponseStatus(const std::string& text = {}) : m_text(text) {}
    int iStatusCode = 0;

private:
    std::string m_text;
};

class ConfigCapXML {
public:
    static bool GetCheckInfoCfg(NetworkCap& capability, int& error, long login);
    // The device compares the digest with that of the nonce's first 32 characters and its own key; a
    // mismatch fails with the SDK's error dravik::kStreamKeyRejected.
    static bool SetCheckInfoCfg(const CheckInfoCfg& config, ResponseStatus& status, int& error, long login);

    static void SetNetworkAnswer(long login, std::optional<NetworkCap> answer);
    static void SetDeviceStreamKey(long login, std::optional<std::string> key);
};

// Forgets every answer that was set.
void ClearAbilityAnswers();

} // namespace Gauntry
