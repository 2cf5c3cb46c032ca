#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Pelmar::Engine {

/// Files by relative name, from the built-in content or a bundle, and what has been made of them.
class AssetSource {
 public:
  virtual ~AssetSource() = default;

  /// The content that ships with the game. It and its cache last as long as the world.
  static AssetSource& Builtin();

  virtual std::string Name() const = 0;
  virtual bool Has(std::string_view file) const = 0;
  /// Throws an error that names the file.
  virtual std::string Read(std::string_view file) const = 0;

  /// Made once by `static std::shared_ptr<T> T::Load(AssetSource&, std::string_view file)`, and then shared.
  template <class T>
  std::shared_ptr<T> Load(std::string_view file) {
    const std::pair<std::type_index, std::string> key(typeid(T), file);
    if (const auto found = loaded.find(key); found != loaded.end()) return std::static_pointer_cast<T>(found->second);
    const std::shared_ptr<T> made = T::Load(*this, file);
    loaded[key] = made;
    return made;
  }

 protected:
  /// Whoever holds an asset keeps it.
  void ForgetLoaded() { loaded.clear(); }

 private:
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded;
};

/// The files of a folder.
class FolderSource : public AssetSource {
 public:
  explicit FolderSource(std::filesystem::path root) : folder(std::move(root)) {}

  std::string Name() const override { return folder.filename().string(); }
  const std::filesystem::path& Root() const { return folder; }
  bool Has(std::string_view file) const override;
  std::string Read(std::string_view file) const override;

 private:
  std::filesystem::path folder;
};

}  // namespace Pelmar::Engine
