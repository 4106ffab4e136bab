// Save store flush: a table of 2,000 entries (the size a long-played save reaches), in each form
// (plain JSON, old, secure). Two figures a form: the main thread's share of a flush (serializing
// and handing over; the writer is idle while it is timed), and the time until the save is on
// disk, synced (the flush and the wait for its write). Targets: under 1 ms on the main thread
// and under 2 ms to durable.
// BM_DiskAtomicReplace: the disk's own floor, measured in the same run: the secure save's bytes
// written to a file of their own, synced, renamed into place and the directory synced (what
// Files::WriteAtomically does, once). A checked save costs about one of these: its content synced
// into the file of the generation it retires, its small digest record overwritten in place and
// synced (no metadata), one rename and one directory sync; so on a shared disk "to durable"
// reads as a ratio to this figure, plus the writer's cipher work.
// BM_SecureFileContent: that cipher work alone (DES over the table's text and the two Base64
// passes, what the writer does before it writes, into the buffers it keeps between writes), on
// the thread's own clock, apart from the disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "core/PlayerPrefs.h"
#include "core/PlayerPrefsWriter.h"
#include "engine/crypto/Base64.h"

namespace {

using Quillon::PlayerPrefs;

// FillLongPlayedSave: the mix a save holds: mostly ints (Base64 texts), then flags, dates as
// ticks, and some texts.
void FillLongPlayedSave() {
  for (int i = 0; i < 2000; ++i) {
    const std::string key = "K_T_DLAST_" + std::to_string(i);
    switch (i % 4) {
      case 0:
      case 1: PlayerPrefs::SetInt(key, i * 37, false); break;
      case 2: PlayerPrefs::SetBool(key, i % 3 == 0, false); break;
      default:
        if (i % 8 == 3) {
          PlayerPrefs::SetLong(key, 638000000000000000LL + i, false);
        } else {
          PlayerPrefs::SetString(key, "w0" + std::to_string(i) + ",w1" + std::to_string(i) + ";Zoë", false);
        }
    }
  }
}

enum class Measure { MainThread, ToDurable };

void FlushSave(benchmark::State& state, bool jsonForm, bool secure, Measure measure) {
  const std::filesystem::path dir = std::filesystem::path(engine::Application::temporaryCachePath()) / "zorv_bench_save_store";
  std::filesystem::create_directories(dir);
  PlayerPrefs::ResetForTesting();
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{(dir / "PlayerPrefs1005").string(),
                                                   (dir / "AdvancedPlayerPrefs1005").string()});
  PlayerPrefs::SetSecureKeyDeviceId("0123abcd");
  (void)PlayerPrefs::ReloadFromDisk(jsonForm);
  PlayerPrefs::EnableEncryption(secure);
  FillLongPlayedSave();
  int round = 0;
  for (auto _ : state) {
    PlayerPrefs::SetInt("K_TOT_COIN", ++round, false);
    if (!PlayerPrefs::Flush()) state.SkipWithError("flush failed");
    if (measure == Measure::MainThread) state.PauseTiming();
    if (!PlayerPrefs::WaitForPendingWrites()) state.SkipWithError("write failed");
    if (measure == Measure::MainThread) state.ResumeTiming();
  }
  PlayerPrefs::ResetForTesting();
  std::filesystem::remove_all(dir);
}

void BM_DiskAtomicReplace(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::path(engine::Application::temporaryCachePath()) / "zorv_bench_disk";
  std::filesystem::create_directories(dir);
  // The size of the secure save of 2,000 entries, as the flush above writes it.
  PlayerPrefs::ResetForTesting();
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{(dir / "PlayerPrefs1005").string(), (dir / "AdvancedPlayerPrefs1005").string()});
  PlayerPrefs::SetSecureKeyDeviceId("0123abcd");
  (void)PlayerPrefs::ReloadFromDisk(true);
  PlayerPrefs::EnableEncryption(true);
  FillLongPlayedSave();
  if (!PlayerPrefs::Flush() || !PlayerPrefs::WaitForPendingWrites()) state.SkipWithError("flush failed");
  std::size_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) bytes = std::max<std::size_t>(bytes, entry.file_size());
  PlayerPrefs::ResetForTesting();
  const std::string content(bytes, 'x');
  for (auto _ : state) {
    if (!engine::Files::WriteAtomically(dir / "alone", content)) state.SkipWithError("write failed");
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  std::filesystem::remove_all(dir);
}

void BM_SecureFileContent(benchmark::State& state) {
  // The table's text as a flush writes it, read back from a plain save (the Base64 of the text).
  const std::filesystem::path dir = std::filesystem::path(engine::Application::temporaryCachePath()) / "zorv_bench_content";
  std::filesystem::create_directories(dir);
  PlayerPrefs::ResetForTesting();
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{(dir / "PlayerPrefs1005").string(), (dir / "AdvancedPlayerPrefs1005").string()});
  (void)PlayerPrefs::ReloadFromDisk(true);
  PlayerPrefs::EnableEncryption(false);
  FillLongPlayedSave();
  if (!PlayerPrefs::Flush() || !PlayerPrefs::WaitForPendingWrites()) state.SkipWithError("flush failed");
  PlayerPrefs::ResetForTesting();
  const std::optional<engine::Bytes> plain = engine::Base64::Decode(engine::Files::ReadAllText(dir / "PlayerPrefs1005").value_or("-"));
  std::filesystem::remove_all(dir);
  if (!plain) {
    state.SkipWithError("the plain save does not read back");
    return;
  }
  const std::string text = engine::ToText(*plain);
  const std::optional<engine::Bytes> key = engine::Bytes{'Q', 'v', '7', 's', '0', '1', '2', '3'};
  std::string error;
  Quillon::PlayerPrefsWriter::ContentBuffers buffers;
  for (auto _ : state) {
    if (!Quillon::PlayerPrefsWriter::FileContentInto(text, key, buffers, error)) state.SkipWithError(error.c_str());
  }
  state.counters["text bytes"] = static_cast<double>(text.size());
}

void BM_FlushJsonForm_MainThread(benchmark::State& state) { FlushSave(state, true, false, Measure::MainThread); }
void BM_FlushJsonForm_ToDurable(benchmark::State& state) { FlushSave(state, true, false, Measure::ToDurable); }
void BM_FlushOldForm_MainThread(benchmark::State& state) { FlushSave(state, false, false, Measure::MainThread); }
void BM_FlushOldForm_ToDurable(benchmark::State& state) { FlushSave(state, false, false, Measure::ToDurable); }
void BM_FlushJsonFormSecure_MainThread(benchmark::State& state) { FlushSave(state, true, true, Measure::MainThread); }
void BM_FlushJsonFormSecure_ToDurable(benchmark::State& state) { FlushSave(state, true, true, Measure::ToDurable); }

// Real time: the wait blocks rather than spins, so CPU time would leave the write out.
BENCHMARK(BM_FlushJsonForm_MainThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlushJsonForm_ToDurable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlushOldForm_MainThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlushOldForm_ToDurable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlushJsonFormSecure_MainThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlushJsonFormSecure_ToDurable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DiskAtomicReplace)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SecureFileContent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
