#include "engine/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "engine/file.h"
#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string templ = (fs::path(::testing::TempDir()) / "prefs_test_XXXXXX").string();
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        dir_ = templ;
        sink_ = Log::AddSink([this](LogLevel level, std::string_view text) {
            std::lock_guard lock(logMutex_);
            logs_.push_back({level, std::string(text)});
        });
    }
    void TearDown() override {
        Log::RemoveSink(sink_);
        PrefsStore::SetCurrent(nullptr);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    size_t CountLogs(LogLevel level) {
        std::lock_guard lock(logMutex_);
        return static_cast<size_t>(
            std::count_if(logs_.begin(), logs_.end(), [&](const auto& l) { return l.first == level; }));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path file() const { return dir_ / "prefs.json"; }

    fs::path dir_;
    int sink_ = 0;
    std::mutex logMutex_;
    std::vector<std::pair<LogLevel, std::string>> logs_;
};

TEST_F(PrefsTest, KeysHoldOneTypeAndOtherTypesReadAsDefault) {
    auto store = PrefsStore::Memory();
    store->SetInt("level", 7);
    store->SetFloat("volume", 0.25f);
    store->SetString("name", "hero");

    EXPECT_EQ(store->GetInt("level"), 7);
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_EQ(store->GetString("name"), "hero");
    // Reading another type gives the default, never a conversion.
    EXPECT_EQ(store->GetFloat("level", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("level", "none"), "none");
    EXPECT_EQ(store->GetInt("volume", 3), 3);
    EXPECT_EQ(store->GetInt("name"), 0);
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    // Setting another type replaces the value.
    store->SetString("level", "7");
    EXPECT_EQ(store->GetInt("level", -5), -5);
    EXPECT_EQ(store->GetString("level"), "7");

    EXPECT_TRUE(store->HasKey("volume"));
    store->DeleteKey("volume");
    EXPECT_FALSE(store->HasKey("volume"));
    store->DeleteKey("never there");
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("name"));
    EXPECT_TRUE(store->Keys().empty());
}

TEST_F(PrefsTest, MemoryStoreNeverTouchesDisk) {
    const fs::path cwd = fs::current_path();
    fs::current_path(dir_);
    {
        auto store = PrefsStore::Memory();
        store->SetInt("a", 1);
        EXPECT_TRUE(store->Save());
        EXPECT_TRUE(store->IsMemory());
    }
    fs::current_path(cwd);
    EXPECT_TRUE(Names().empty());
}

TEST_F(PrefsTest, ValuesSurviveAReopen) {
    struct Entry {
        std::string key;
        PrefsStore::Value value;
    };
    const std::vector<Entry> entries = {
        {"int max", INT_MAX},
        {"int min", INT_MIN},
        {"", 5},  // the empty key is a key
        {"100012", 3},
        {"\xEC\x84\xA4\xEC\xA0\x95", std::string("\xED\x95\x9C\xEA\xB8\x80")},
        {"quote\" back\\slash\nnewline\ttab", std::string("{\"json\": [1, 2]}")},
        {"bad utf8 \xFF\xFE", std::string("value \xC0\xAF with nul \0 inside", 27)},
        {"tenth", 0.1f},
        {"negative zero", -0.0f},
        {"max float", FLT_MAX},
        {"denormal", FLT_TRUE_MIN},
        {"infinity", -INFINITY},
        {"empty text", std::string()},
    };
    {
        auto store = PrefsStore::OpenFile(dir_);
        for (const Entry& e : entries) {
            if (auto* i = std::get_if<int>(&e.value)) store->SetInt(e.key, *i);
            if (auto* f = std::get_if<float>(&e.value)) store->SetFloat(e.key, *f);
            if (auto* s = std::get_if<std::string>(&e.value)) store->SetString(e.key, *s);
        }
        store->SetFloat("nan", std::nanf(""));
        ASSERT_TRUE(store->Save());
    }
    auto store = PrefsStore::OpenFile(file());  // the file path works as well as the folder
    for (const Entry& e : entries) {
        ASSERT_TRUE(store->HasKey(e.key)) << e.key;
        if (auto* i = std::get_if<int>(&e.value)) {
            EXPECT_EQ(store->GetInt(e.key, 42), *i) << e.key;
        }
        if (auto* s = std::get_if<std::string>(&e.value)) {
            EXPECT_EQ(store->GetString(e.key, "x"), *s) << e.key;
        }
        if (auto* f = std::get_if<float>(&e.value)) {
            const float got = store->GetFloat(e.key, 42.0f);
            EXPECT_EQ(got, *f) << e.key;
            EXPECT_EQ(std::signbit(got), std::signbit(*f)) << e.key;
        }
    }
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_EQ(store->Keys().size(), entries.size() + 1);
    EXPECT_EQ(CountLogs(LogLevel::Warning) + CountLogs(LogLevel::Error), 0u);
}

TEST_F(PrefsTest, OnlySaveWrites) {
    auto store = PrefsStore::OpenFile(dir_);
    store->SetInt("coins", 10);
    EXPECT_FALSE(fs::exists(file()));
    ASSERT_TRUE(store->Save());
    store->SetInt("coins", 99);
    store->DeleteAll();
    EXPECT_EQ(PrefsStore::OpenFile(dir_)->GetInt("coins"), 10);
    ASSERT_TRUE(store->Save());
    EXPECT_FALSE(PrefsStore::OpenFile(dir_)->HasKey("coins"));
    EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefsTest, SaveCreatesTheDataFolder) {
    const fs::path nested = dir_ / "a" / "b";
    auto store = PrefsStore::OpenFile(nested);
    EXPECT_EQ(store->path(), nested / "prefs.json");
    store->SetString("k", "v");
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(PrefsStore::OpenFile(nested)->GetString("k"), "v");
}

TEST_F(PrefsTest, CorruptFileBecomesBadAndTheStoreStartsEmpty) {
    const std::string cases[] = {
        "",
        "{\"format\": 1, \"entries\": [",
        "not json at all",
        "[]",
        "{\"format\": 2, \"entries\": []}",
        "{\"entries\": []}",
        "{\"format\": 1, \"entries\": {}}",
        "{\"format\": 1, \"entries\": [{\"key\": \"a\", \"type\": \"int\", \"value\": 1.5}]}",
        "{\"format\": 1, \"entries\": [{\"key\": \"a\", \"type\": \"int\", \"value\": 99999999999}]}",
        "{\"format\": 1, \"entries\": [{\"key\": \"a\", \"type\": \"bool\", \"value\": true}]}",
        "{\"format\": 1, \"entries\": [{\"type\": \"int\", \"value\": 1}]}",
        "{\"format\": 1, \"entries\": [{\"keyHex\": \"zz\", \"type\": \"int\", \"value\": 1}]}",
        "{\"format\": 1, \"entries\": [{\"key\": \"a\", \"type\": \"float\", \"value\": 1e300}]}",
        std::string("{\"format\": 1, \"entries\": []}\0garbage", 36),
    };
    for (const std::string& text : cases) {
        fs::remove(dir_ / "prefs.json.bad");
        ASSERT_TRUE(File::WriteAll(file(), text));
        const size_t warningsBefore = CountLogs(LogLevel::Warning);
        auto store = PrefsStore::OpenFile(dir_);
        EXPECT_TRUE(store->Keys().empty()) << text;
        EXPECT_EQ(CountLogs(LogLevel::Warning), warningsBefore + 1) << text;
        EXPECT_FALSE(fs::exists(file())) << text;
        EXPECT_EQ(File::ReadAll(dir_ / "prefs.json.bad").value_or("<missing>"), text) << "kept as it was";
        // The store works on from empty.
        store->SetInt("fresh", 1);
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(PrefsStore::OpenFile(dir_)->GetInt("fresh"), 1) << text;
        fs::remove(file());
    }
    EXPECT_EQ(CountLogs(LogLevel::Error), 0u);
}

TEST_F(PrefsTest, EveryCorruptFileIsKeptUnderItsOwnName) {
    // Three damaged files in a row, with a good run between the second and the third, and a link
    // that points nowhere sitting on the second free name: none overwrites an earlier copy.
    fs::create_symlink(dir_ / "nowhere", dir_ / "prefs.json.bad.2");
    const std::string texts[] = {"first damaged", "{\"format\": 9}", "third"};
    const char* kept[] = {"prefs.json.bad", "prefs.json.bad.1", "prefs.json.bad.3"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(File::WriteAll(file(), texts[i]));
        auto store = PrefsStore::OpenFile(dir_);
        EXPECT_TRUE(store->Keys().empty());
        EXPECT_FALSE(fs::exists(file()));
        if (i == 1) {
            store->SetInt("between", 1);
            ASSERT_TRUE(store->Save());
            EXPECT_EQ(PrefsStore::OpenFile(dir_)->GetInt("between"), 1);
            fs::remove(file());
        }
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(File::ReadAll(dir_ / kept[i]).value_or("<missing>"), texts[i]) << kept[i];
    EXPECT_TRUE(fs::is_symlink(dir_ / "prefs.json.bad.2")) << "the link is left alone";
    EXPECT_EQ(CountLogs(LogLevel::Error), 0u);
}

TEST_F(PrefsTest, FacadeForwardsToTheCurrentStore) {
    auto a = PrefsStore::Memory();
    auto b = PrefsStore::Memory();
    PrefsStore::SetCurrent(a.get());
    Prefs::SetInt("x", 1);
    Prefs::SetString("s", "a");
    EXPECT_EQ(a->GetInt("x"), 1);
    PrefsStore::SetCurrent(b.get());
    EXPECT_FALSE(Prefs::HasKey("x"));
    Prefs::SetFloat("f", 2.5f);
    EXPECT_EQ(b->GetFloat("f"), 2.5f);
    EXPECT_FALSE(a->HasKey("f"));
    // A store that goes away stops being current.
    b.reset();
    EXPECT_EQ(PrefsStore::Current(), nullptr);
    Prefs::SetInt("orphan", 3);  // lands in the fallback store, not in a
    EXPECT_EQ(Prefs::GetInt("orphan"), 3);
    EXPECT_FALSE(a->HasKey("orphan"));
    Prefs::DeleteAll();
}

// The state a writer saves as step i; every key and value depends on i, so a mix of two saves or a
// cut-off file cannot pass for a complete state.
void WriteState(PrefsStore& store, int i) {
    store.DeleteAll();
    store.SetInt("n", i);
    store.SetFloat("half", i * 0.5f);
    store.SetString("text", std::string(static_cast<size_t>(i % 300), static_cast<char>('a' + i % 26)));
    for (int k = 0; k < i % 40; ++k) store.SetInt("extra" + std::to_string(k), i + k);
}

::testing::AssertionResult IsCompleteState(const PrefsStore& store) {
    const int i = store.GetInt("n", -1);
    if (i < 0) return ::testing::AssertionFailure() << "no n";
    if (store.GetFloat("half", -1) != i * 0.5f) return ::testing::AssertionFailure() << "half of " << i;
    if (store.GetString("text") != std::string(static_cast<size_t>(i % 300), static_cast<char>('a' + i % 26)))
        return ::testing::AssertionFailure() << "text of " << i;
    if (store.Keys().size() != static_cast<size_t>(3 + i % 40))
        return ::testing::AssertionFailure() << "keys of " << i;
    for (int k = 0; k < i % 40; ++k)
        if (store.GetInt("extra" + std::to_string(k), -1) != i + k)
            return ::testing::AssertionFailure() << "extra";
    return ::testing::AssertionSuccess();
}

TEST_F(PrefsTest, KilledWriterNeverLeavesATornStore) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 12; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Child: save new states as fast as it can, reporting each completed save.
            ::close(fds[0]);
            auto store = PrefsStore::OpenFile(dir_);
            for (int i = 1; i <= 20000; ++i) {
                WriteState(*store, i);
                if (!store->Save()) ::_exit(3);
                const char done = 1;
                if (::write(fds[1], &done, 1) != 1) ::_exit(4);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        const int saves = std::uniform_int_distribution<int>(1, 15)(rng);
        for (int got = 0; got < saves;) {
            char buf;
            const ssize_t n = ::read(fds[0], &buf, 1);
            if (n == 1) ++got;
            if (n == 0) break;  // the child ended early; waitpid below shows why
        }
        // Land the kill at an arbitrary point of a later save.
        volatile unsigned spin = 0;
        const unsigned spins = std::uniform_int_distribution<unsigned>(0, 400000)(rng);
        for (unsigned k = 0; k < spins; ++k) spin = spin + 1;
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself, status " << status;

        auto store = PrefsStore::OpenFile(dir_);
        EXPECT_FALSE(fs::exists(dir_ / "prefs.json.bad")) << "round " << round;
        EXPECT_TRUE(IsCompleteState(*store)) << "round " << round;
        EXPECT_GE(store->GetInt("n"), saves) << "round " << round;
        // Opening clears what the killed writer left half-done.
        for (const std::string& name : Names()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    }
    EXPECT_EQ(CountLogs(LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace engine
