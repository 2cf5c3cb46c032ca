#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Image.h"
#include "engine/scene/AsyncOperation.h"

namespace Pelmar::Engine {

class ZipArchive;

template <class T>
struct AssetOperation : AsyncOperation {
  /// Null, without an error, when the bundle has no such file.
  std::shared_ptr<T> asset;
};

/// A named archive of assets. Bundles fetches them.
class Bundle : public AssetSource, public std::enable_shared_from_this<Bundle> {
 public:
  /// Throws AssetError unless the bytes are a sound zip file.
  Bundle(std::string bundleName, std::string bytes);
  ~Bundle() override;

  std::string Name() const override { return name; }
  bool Has(std::string_view file) const override;
  std::string Read(std::string_view file) const override;

  /// `Load<T>` in a later frame; what that throws fails the operation.
  template <class T>
  std::shared_ptr<AssetOperation<T>> LoadAsync(std::string file) {
    auto operation = std::make_shared<AssetOperation<T>>();
    Later(operation, [this, operation, file = std::move(file)] {
      if (Has(file)) operation->asset = Load<T>(file);
    });
    return operation;
  }

  /// A PNG file as a picture, ending in the frame that `LoadAsync` would. It is decoded on a thread of its own from
  /// now until then, as decoding takes long and several can go at once.
  std::shared_ptr<AssetOperation<Image>> LoadPictureAsync(std::string file);

  /// Frees the archive and leaves the list of loaded bundles. Assets that are still held stay usable.
  void Unload();
  bool IsLoaded() const { return archive != nullptr; }

 private:
  void Later(AsyncOperationPtr operation, std::function<void()> load);
  void RequireLoaded() const;

  std::string name;
  std::unique_ptr<ZipArchive> archive;
};

using BundlePtr = std::shared_ptr<Bundle>;

}  // namespace Pelmar::Engine
