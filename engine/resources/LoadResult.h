// The outcome of loading one asset: the shared asset, or the reason there is none.
//
// Loads of files and bundles can fail on bad content, so callers must look at the result.
// Assets are shared: the loader's cache and every caller hold the same object.
//
// Example:
//   engine::LoadResult<const engine::TextAsset> table = engine::Resources::LoadText("WWWText/LanguageData");
//   if (!table) { engine::Log::Error(table.error()); return; }
//   Parse(table->text());
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

template <class T>
class [[nodiscard]] LoadResult {
 public:
  static LoadResult Ok(std::shared_ptr<T> value) { return LoadResult(std::move(value), {}); }
  static LoadResult Fail(std::string error) { return LoadResult(nullptr, std::move(error)); }

  explicit operator bool() const { return value_ != nullptr; }
  T& operator*() const { return *value_; }
  T* operator->() const { return value_.get(); }
  // shared: the asset (null on failure), for callers that keep it.
  const std::shared_ptr<T>& shared() const { return value_; }
  // error: why the load failed; empty on success.
  const std::string& error() const { return error_; }

 private:
  LoadResult(std::shared_ptr<T> value, std::string error) : value_(std::move(value)), error_(std::move(error)) {}
  std::shared_ptr<T> value_;
  std::string error_;
};

}  // namespace engine
