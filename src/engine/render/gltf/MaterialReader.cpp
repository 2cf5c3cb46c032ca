/*
 * Turns a file's textures and materials into Surfaces. ReadSurfaces() reads the textures first, as
 * materials refer to them by index, and materials that name the same one share its TexturePtr.
 * Both lists keep the file's order and leave nothing out, so that the file's indices stay valid
 * for them. The base colour stays linear for later mixing with vertex colours, while the emissive
 * colour is converted for the screen at once.
 */
#include "engine/render/gltf/MaterialReader.h"

#include <glm/gtc/color_space.hpp>

#include "engine/render/Texture.h"

namespace Pelmar::Engine::Gltf {
namespace {

/// Less would hardly show, and would cost as much.
constexpr float kLeastGloss = 0.11f;

// The result points into `file` and owns nothing. The bytes have to be a PNG that is still
// encoded, as ReadTexture() hands them to DecodePng().
std::string_view BytesOf(const tinygltf::Model& file, const tinygltf::Image& image) {
  if (image.bufferView < 0) return {reinterpret_cast<const char*>(image.image.data()), image.image.size()};
  const tinygltf::BufferView& view = ItemAt(file.bufferViews, image.bufferView);
  const std::vector<unsigned char>& data = ItemAt(file.buffers, view.buffer).data;
  if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) {
    throw std::runtime_error("a picture runs past its buffer");
  }
  return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

// The lambda shares a copy of the PNG's bytes, so it can decode them after `file` is gone.
TexturePtr ReadTexture(const tinygltf::Model& file, const tinygltf::Texture& texture) {
  const tinygltf::Sampler sampler = texture.sampler < 0 ? tinygltf::Sampler() : ItemAt(file.samplers, texture.sampler);
  // A filter that is not given counts as smooth. Mirrored repeat counts as repeat, and wrapS
  // decides for both directions.
  const bool smooth = sampler.magFilter != TINYGLTF_TEXTURE_FILTER_NEAREST;
  const bool repeat = sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
  // Decoded when first drawn: a model that is loaded is not always shown.
  auto png = std::make_shared<const std::string>(BytesOf(file, ItemAt(file.images, texture.source)));
  const auto [width, height] = Image::ReadSize(*png, "its picture");
  return std::make_shared<Texture>(
      width, height, [png] { return Image::DecodePng(*png, "its picture"); }, std::function<float()>(),
      TextureOptions{.smooth = smooth, .repeat = repeat});
}

// The unlit extension wins over a name in the extras. An unknown name gives Lit.
Shading ShadingOf(const tinygltf::Material& source) {
  if (source.extensions.contains("KHR_materials_unlit")) return Shading::Unlit;
  if (!source.extras.Has("shading")) return Shading::Lit;
  const std::string& name = source.extras.Get("shading").Get<std::string>();
  return name == "ground" ? Shading::Ground : name == "ice" ? Shading::Ice : Shading::Lit;
}

Surface ReadSurface(const tinygltf::Material& source, const std::vector<TexturePtr>& textures) {
  const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
  Surface surface{.color = VectorOf(pbr.baseColorFactor, Vec4(1))};
  surface.gloss = glm::clamp(1 - static_cast<float>(pbr.roughnessFactor), 0.0f, 1.0f);
  // A roughness of 0.95 gives a gloss of 0.05, which becomes 0; a roughness of 0.5 keeps its 0.5.
  if (surface.gloss < kLeastGloss) surface.gloss = 0;

  Material& material = surface.material;
  material.shading = ShadingOf(source);
  material.blending = source.alphaMode == "OPAQUE" ? Blending::Opaque : Blending::Alpha;
  material.doubleSided = source.doubleSided;
  if (pbr.baseColorTexture.index >= 0) material.texture = ItemAt(textures, pbr.baseColorTexture.index);
  const Vec4 emissive = VectorOf(source.emissiveFactor, Vec4(0, 0, 0, 1));
  // With an emissive texture, the strongest channel becomes the glow: (0.2, 0.5, 0.1) gives 0.5,
  // and material.emissive keeps its default.
  if (source.emissiveTexture.index >= 0) {
    surface.glow = std::max({emissive.x, emissive.y, emissive.z});
  } else {
    material.emissive = ScreenColor(emissive);
  }
  return surface;
}

}  // namespace

Color ScreenColor(Vec4 linear) {
  // Clamps the colour to 0..1 and passes alpha through unchanged; a linear 0.5 becomes about 0.74.
  const Vec4 shown = glm::convertLinearToSRGB(linear, 2.4f);
  return {shown.x, shown.y, shown.z, shown.w};
}

std::vector<Surface> ReadSurfaces(const tinygltf::Model& file) {
  std::vector<TexturePtr> textures;
  textures.reserve(file.textures.size());
  for (const tinygltf::Texture& texture : file.textures) textures.push_back(ReadTexture(file, texture));
  std::vector<Surface> surfaces;
  surfaces.reserve(file.materials.size());
  for (const tinygltf::Material& material : file.materials) surfaces.push_back(ReadSurface(material, textures));
  return surfaces;
}

}  // namespace Pelmar::Engine::Gltf
