#include "ui/popups/PageOpeners.h"

#include <map>
#include <set>
#include <string>

#include "engine/log/Log.h"

namespace {
struct Entry {
  std::type_index args;
  std::function<void(ZorvCommonPopup&, void*)> open;
};

// The registry fills while the folders register, before the first scene loads; the game asks
// it from the main loop only.
std::map<std::string, Entry, std::less<>>& Entries() {
  static std::map<std::string, Entry, std::less<>> entries;
  return entries;
}

// LogOnce: one line per opener for the whole run, however often its page is asked for.
void LogOnce(std::string_view opener, const std::string& line) {
  static std::set<std::string, std::less<>> told;
  if (!told.emplace(opener).second) return;
  engine::Log::Warning(line);
}
}  // namespace

void PageOpeners::Store(std::string_view opener, std::type_index args, ErasedOpener open) {
  auto found = Entries().find(opener);
  if (found == Entries().end()) {
    Entries().emplace(std::string(opener), Entry{args, std::move(open)});
    return;
  }
  found->second = Entry{args, std::move(open)};
}

const PageOpeners::ErasedOpener* PageOpeners::Find(std::string_view opener, std::type_index args) {
  auto found = Entries().find(opener);
  if (found == Entries().end()) return nullptr;
  if (found->second.args != args) {
    LogOnce(opener, "ZorvCommonPopup: the opener registered as " + std::string(opener) +
                        " takes other arguments than its caller's page id; the page answers as closed");
    return nullptr;
  }
  return &found->second.open;
}

void PageOpeners::AnswerUnregistered(std::string_view opener) {
  LogOnce(opener, "ZorvCommonPopup: no folder registered an opener for " + std::string(opener) +
                      "; its page answers as closed");
}

bool PageOpeners::Registered(std::string_view opener) { return Entries().find(opener) != Entries().end(); }

void PageOpeners::Forget(std::string_view opener) {
  auto found = Entries().find(opener);
  if (found != Entries().end()) Entries().erase(found);
}
