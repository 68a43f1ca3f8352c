#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/GameModes.h"
#include "core/StringConstants.h"
#include "core/links/GraphicsQuality.h"
#include "core/links/Link.h"
#include "core/links/Spawner.h"
#include "customise/MaterialType.h"
#include "platform/render/Material.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class MeshRenderer;

// Turns a toy's material slot into the surface chosen in the palette for the toy's material, and brings
// the slot to the brush colour: at once when a saved toy is rebuilt, by a short fade when the player paints
// (each paint is then written down as one line of the toy's record). Materials and textures made here
// belong to the slot that shows them.
class ToyMaterialProcessor : public Cloneable<ToyMaterialProcessor>, public HasLinks {
public:
    static constexpr float kFadeSeconds = 0.45f;
    static constexpr const char* kSpecialConeName = "SPECIALCONE";
    static constexpr const char* kFurShaderName = StringConstants::FurShaderStr;
    static constexpr const char* kFurName = "Fur";
    static constexpr const char* kStandardShaderName = "Standard";
    static constexpr const char* kDiffuseShaderName = "Diffuse";

    // Set up with the scene. The toy being painted (its mode and its painted lines) and the quality its
    // materials are made for.
    Link<Spawner> Spwn;
    Link<GraphicsQuality> Quality;
    glm::vec4 SoapSpecCol_Matt{0.2f, 0.2f, 0.2f, 1.0f};
    glm::vec4 SoapSpecCol_Glossy{0.8f, 0.8f, 0.8f, 1.0f};
    std::vector<TexturePtr> Soap_Textures;
    TexturePtr FurTexHigh;
    TexturePtr GlitterTex;
    MaterialPtr GlossMat_GC, GlossMat_KS, GlossMat_Slime, GlossMat_Plastic;
    MaterialPtr MatteMat_GC, MatteMat_KS, MatteMat_Slime, MatteMat_Plastic;
    MaterialPtr GlitterMat_GC, GlitterMat_KS, GlitterMat_Slime;
    MaterialPtr KS_Icecream_Cone_Gloss, KS_Icecream_Cone_Matte, KS_Icecream_Cone_Glitter;
    MaterialPtr Fur_Low;
    std::vector<MaterialPtr> SpecialMaterials, SpecialMaterials_LQ;

    // State; kept between toys.
    glm::vec4 ChosenColor{0.0f};
    MaterialType CurrentPaintMaterialType = MaterialType::Gloss;
    int CurrentSpMatIndex = -1;
    RoutineHandle PaintGradualFadeCR;

    // The request now being processed.
    Ref<MeshRenderer> rend;
    int mat_index = 0;
    glm::vec4 col1{1.0f};
    glm::vec4 col2{1.0f};

    // Paints slot mat_index of rend from col1 to col2; initialLoad: a saved toy is being rebuilt.
    void StartPaintingMaterial(MeshRenderer* rend, int mat_index, glm::vec4 col1, glm::vec4 col2, bool initialLoad,
                               int SpMatIndx);
    void ProcessMaterial(const MaterialPtr& mat, MaterialType typeOfMat, GameModes toyType, bool initialLoad,
                         int SpMatIndex);
    void ChangeColorImmediate(MeshRenderer* rend, int mat_index, glm::vec4 col2, bool IsFurMat, bool AddGlitterToTex);
    Routine FadeColor(Ref<MeshRenderer> rend, int mat_index, glm::vec4 col1, glm::vec4 col2, bool IsFurMat,
                      bool AddGlitterToTex);
    // A new RGB texture: FurTexHigh tinted by col (tex is not read, so tints never add up). Null without fur.
    TexturePtr ChangeColorOfFurTex(const TexturePtr& tex, glm::vec4 col) const;
    void AddGlitterToTexture(MeshRenderer* rend, int mat_index);
    // A new RGB texture of the background's size with the foreground blended over it by its alpha.
    static TexturePtr AddGlitterOnTex(const Texture& background, const Texture& foreground, int startX, int startY);

    void ListLinks(LinkCheck& check) const override;

private:
    // What one ProcessMaterial call carries.
    struct Conversion {
        MaterialPtr mat;
        std::string oldName;
        bool fur = false;
        bool glitter = false;
    };
    void Convert(Conversion& c, MaterialType type, GameModes mode, int SpMatIndex);
    void ConvertSoap(Conversion& c, MaterialType type);
    void ConvertSandSlimeGlass(Conversion& c, MaterialType type, GameModes mode);
    // The sand, slime or glass template of a gloss, matte or glitter paint.
    const MaterialPtr& SurfaceTemplate(MaterialType type, GameModes mode, bool cone) const;
    void ConvertPlasticGlossMatte(Conversion& c, float smoothness, const MaterialPtr& plasticTemplate,
                                  float glossiness);
    void ConvertPlasticGlitter(Conversion& c);
    void ConvertSpecial(Conversion& c, int SpMatIndex);
    void ChangeSoapSetup(Conversion& c, glm::vec4 SpecCol, float Shininess, bool AddGlitter);
    static void ChangeFurTex(Conversion& c, float SmoothVal, float MainTexScale, bool AddGlitter);
    // The slot shows a copy of `material` with the old name and the slot's current colour.
    void ChangeMaterial_For_KS_Slime_GC_FurLow_Special(const Conversion& c, const MaterialPtr& material);
    void RecordChange(const std::string& name, MaterialType type, int SpMatIndex);
    static void RemoveExistingPaintedMaterial(std::vector<std::string>& lines, const std::string& name);
    Material* SlotMaterial(MeshRenderer* renderer, int index) const;
};

}  // namespace bw
