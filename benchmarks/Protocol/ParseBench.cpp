// How reading a device list from its JSON tree compares with cJSON's own parse of the text, and how it
// grows with the number of devices. Prints each ratio beside its limit and fails when one is over.

#include "Protocol/JSONStruct/HTTP/DeviceRecord.h"

#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kChannelsPerDevice = 64;
constexpr int kDevices = 1000;
constexpr int kTenTimesTheDevices = 10 * kDevices;
constexpr int kRepetitions = 5;
constexpr double kMaxParseToCJsonRatio = 1.5;
// Time that grows in step with the devices gives 10, which leaves some room for the larger list's
// memory effects; quadratic growth would give about 100.
constexpr double kMaxGrowthForTenTimes = 12.0;

using Tree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

protocol::DeviceResponse MakeDevice(int index) {
    protocol::DeviceResponse device;
    const std::string number = std::to_string(index);
    // The zeros pad the number to twelve digits, so that every device's guid has the same length:
    // 42 becomes 000000000042.
    device.guid = "{5d3c0a8e-7f41-4b2a-9c6e-" + std::string(12 - number.size(), '0') + number + "}";
    device.alias = "Analyser " + number;
    device.deviceCategory = 2;
    device.address = "10.20." + std::to_string(index / 250) + "." + std::to_string(index % 250);
    device.port = 8000;
    device.username = "admin";
    device.serialNo = "DS-9664NI-I8" + number;
    device.softwareVersion = "V4.61.005 build 230830";
    device.isOnline = true;
    for (int no = 1; no <= kChannelsPerDevice; ++no) {
        protocol::Channel& channel = device.channelList.emplace_back();
        // The first 25 characters are the guid up to and including its last dash. The number
        // continues across devices, so no two channels share a guid: device 0 ends at 64 and
        // device 1 begins at 65.
        channel.guid = device.guid.substr(0, 25) + std::to_string(index * kChannelsPerDevice + no) + "}";
        channel.name = "Camera " + std::to_string(no);
        channel.no = no;
        channel.enable = true;
        channel.online = no % 7 != 0;
    }
    return device;
}

struct Input {
    std::string text;
    // The deleter is a function pointer, so the tree needs this initializer for the map in
    // DeviceList to create an empty Input.
    Tree tree{nullptr, &cJSON_Delete};
};

// Builds the input for a number of devices once and keeps it, because the library calls each
// benchmark function repeatedly. References stay valid when another size is added, as a std::map
// does not move its elements.
const Input& DeviceList(int devices) {
    static std::map<int, Input> inputs;
    Input& input = inputs[devices];
    if (input.tree == nullptr) {
        protocol::DeviceResponseListData list;
        for (int i = 0; i < devices; ++i) {
            list.deviceResponseList.push_back(MakeDevice(i));
        }
        const Tree built(list.Serialize(), &cJSON_Delete);
        const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(built.get()),
                                                                &cJSON_free);
        input.text = text.get();
        // The text is parsed again rather than keeping the built tree, so MessageParse reads a
        // tree just as cJSON makes it from text.
        input.tree = Tree(cJSON_Parse(input.text.c_str()), &cJSON_Delete);
    }
    return input;
}

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void CJsonParse(benchmark::State& state) {
    const std::string& text = DeviceList(static_cast<int>(state.range(0))).text;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        cJSON* tree = cJSON_Parse(text.c_str());
        // Only the time handed over here counts, because the benchmark is registered with
        // UseManualTime; deleting the tree below stays out of it.
        state.SetIterationTime(Seconds(start));
        benchmark::DoNotOptimize(tree);
        cJSON_Delete(tree);
    }
}

void MessageParse(benchmark::State& state) {
    const cJSON* tree = DeviceList(static_cast<int>(state.range(0))).tree.get();
    for (auto _ : state) {
        // A new list for each iteration, made before the clock starts, so Parse always fills an
        // empty one and neither its creation nor its release is timed.
        auto list = std::make_unique<protocol::DeviceResponseListData>();
        const auto start = std::chrono::steady_clock::now();
        list->Parse(tree);
        state.SetIterationTime(Seconds(start));
        benchmark::DoNotOptimize(list->deviceResponseList.data());
    }
}

BENCHMARK(CJsonParse)
    ->Arg(kDevices)
    ->UseManualTime()
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MessageParse)
    ->Arg(kDevices)
    ->Arg(kTenTimesTheDevices)
    ->UseManualTime()
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);

// Keeps the fastest repetition of each run, the one least disturbed by the rest of the machine.
class FastestRuns : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also yield means, medians and the like, which are not runs of their own;
            // a run without iterations would divide by zero.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) {
                continue;
            }
            const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
            // All repetitions of a benchmark share one name. When the name is already there,
            // emplace changes nothing and place points to the earlier time: after 0.030 s, a
            // repetition of 0.028 s replaces it and one of 0.033 s does not.
            auto [place, added] = m_fastest.emplace(run.benchmark_name(), perIteration);
            if (!added && perIteration < place->second) {
                place->second = perIteration;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Finds the first run whose name begins with the given text, since the library appends further
    // parts to it. Returns 0 when there is none, which main takes as a missing run.
    double Fastest(const std::string& name) const {
        for (const auto& [runName, seconds] : m_fastest) {
            if (runName.rfind(name, 0) == 0) {
                return seconds;
            }
        }
        return 0;
    }

private:
    std::map<std::string, double> m_fastest;
};

bool WithinLimit(const char* what, double ratio, double limit) {
    std::printf("%-58s %6.2f  (limit %.2f)%s\n", what, ratio, limit, ratio <= limit ? "" : "  OVER");
    return ratio <= limit;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FastestRuns reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The closing slash keeps /1000/ from also matching the runs of /10000/.
    const std::string devices = "/" + std::to_string(kDevices) + "/";
    const std::string tenTimes = "/" + std::to_string(kTenTimesTheDevices) + "/";
    const double cjson = reporter.Fastest("CJsonParse" + devices);
    const double parse = reporter.Fastest("MessageParse" + devices);
    const double parseTenTimes = reporter.Fastest("MessageParse" + tenTimes);
    // A filter on the command line can leave runs out; stopping here also keeps zeros out of the
    // divisions below.
    if (cjson <= 0 || parse <= 0 || parseTenTimes <= 0) {
        std::printf("a run is missing; run every benchmark to compare them\n");
        return 1;
    }
    bool ok =
        WithinLimit("Parse of 1,000 devices / cJSON_Parse of its text", parse / cjson, kMaxParseToCJsonRatio);
    // WithinLimit stands before ok so that the second ratio is printed even when the first was
    // over.
    ok = WithinLimit("Parse of 10,000 devices / Parse of 1,000", parseTenTimes / parse,
                     kMaxGrowthForTenTimes) &&
         ok;
    return ok ? 0 : 1;
}
