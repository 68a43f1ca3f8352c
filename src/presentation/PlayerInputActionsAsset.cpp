// The "PlayerInputActions" asset in its JSON form: the maps "Player" and "UI" with their actions and
// bindings, and the five control schemes. Beside the stick and hat of a plain joystick, the orbit axes
// read the game pad's left stick and the arrow and WASD keys; the desktop's keys for the direction
// switch, the knife's two moves and the wheel's orbit are actions of the Player map too.
#include "presentation/PlayerInputActions.h"

namespace bw {

// Names tie this text to the code: map, action and scheme names must match the strings the wrapper
// looks up. A binding points to its action by name and to schemes by "groups", several split by
// semicolons, each equal to a scheme's "bindingGroup". Parts of a composite directly follow its
// row and carry no reference to it; Navigate has three composites, so only position shows which
// parts belong to which. In HorizontalAxis, "Keys" is followed by A and left arrow as negative, D
// and right arrow as positive. Keep new parts inside their composite's run.
const char* const PlayerInputActions::kAssetJson = R"json({
    "name": "PlayerInputActions",
    "maps": [
        {
            "name": "Player",
            "id": "957c4237-3c5b-49b0-b226-51a83a6f283e",
            "actions": [
                {"name": "Move", "type": "Value", "id": "b4986e55-a68b-43d3-a8fa-a026f9f261dc", "expectedControlType": "Vector2", "processors": "", "interactions": ""},
                {"name": "Look", "type": "Value", "id": "1c1ab701-ce53-4ed5-8728-16d2d9e4b341", "expectedControlType": "Vector2", "processors": "", "interactions": ""},
                {"name": "Fire", "type": "Button", "id": "8554c94f-cce1-4b6e-8cb6-e23b6e2bbb9a", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "HorizontalAxis", "type": "Value", "id": "13e10fed-67de-4704-a5bb-1023f8cc73bc", "expectedControlType": "Axis", "processors": "", "interactions": ""},
                {"name": "VerticalAxis", "type": "Value", "id": "e1a63ca9-60dc-4d9d-9918-83c3340144f1", "expectedControlType": "Axis", "processors": "", "interactions": ""},
                {"name": "SwitchDirection", "type": "Button", "id": "e92c79d0-9a20-4d83-a27b-da0bdc19163c", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "MoveKnifeForward", "type": "Button", "id": "0b689212-f614-4db7-8813-1af0ecc0755c", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "MoveKnifeBack", "type": "Button", "id": "690306fa-d29c-4870-b65f-249c99a44f3d", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "OrbitStep", "type": "Value", "id": "712b505e-b45d-4b8d-9612-375fe73c7d03", "expectedControlType": "Axis", "processors": "", "interactions": ""}
            ],
            "bindings": [
                {"name": "", "id": "edad9fc0-6b4a-4c4a-9f70-d92f02641850", "path": "<Gamepad>/leftStick", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Move", "isComposite": false, "isPartOfComposite": false},
                {"name": "WASD", "id": "c925e503-1ab6-4404-919c-eafea3cdf884", "path": "Dpad", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "2b884927-8ea9-4410-93af-e6a4f937705e", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "up", "id": "7cac4000-d94a-4f8c-a362-b945163b04bb", "path": "<Keyboard>/upArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "871c7887-8852-4fbc-ae6d-40568c43c209", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "870c2e68-f6b7-47da-86b3-cee0889fa8a4", "path": "<Keyboard>/downArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "2229324f-d29e-4b13-8a02-d33ff6c8039e", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "2736a682-38db-46b4-9d62-49e897215f8e", "path": "<Keyboard>/leftArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "48bc3737-add5-4ff6-8c82-57d1131a7557", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "ed4cc48b-0306-49b6-82e7-62c1385e10eb", "path": "<Keyboard>/rightArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "c1a688f2-89c9-41f0-9c03-991e00d786a3", "path": "<XRController>/{Primary2DAxis}", "interactions": "", "processors": "", "groups": "XR", "action": "Move", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "39b3c64c-f44e-456f-a1ca-f2b3b8b39f81", "path": "<Joystick>/stick", "interactions": "", "processors": "", "groups": "Joystick", "action": "Move", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "b6e26294-3d7a-4f8c-82e5-832e24d00315", "path": "<Gamepad>/rightStick", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Look", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "6ff40227-cb4e-41c4-8aed-71deaa422be2", "path": "<Pointer>/delta", "interactions": "", "processors": "", "groups": "Keyboard&Mouse;Touch", "action": "Look", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "97b684e7-a151-4376-86a3-80b8abb6df09", "path": "<Joystick>/{Hatswitch}", "interactions": "", "processors": "", "groups": "Joystick", "action": "Look", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "969222c9-cdde-4da4-b66d-1d60bda4348d", "path": "<Gamepad>/rightTrigger", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Fire", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "b6eb8664-810e-459f-a0f6-8ef0f7735448", "path": "<Mouse>/leftButton", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Fire", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "b71f143b-24ff-4e34-88fb-c6987c16b12c", "path": "<Touchscreen>/primaryTouch/tap", "interactions": "", "processors": "", "groups": "Touch", "action": "Fire", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "84e76f2c-7bb1-4c78-b164-6862d8069b0f", "path": "<Joystick>/trigger", "interactions": "", "processors": "", "groups": "Joystick", "action": "Fire", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "49540c38-8e9d-485a-945b-4008de7e561f", "path": "<XRController>/{PrimaryAction}", "interactions": "", "processors": "", "groups": "XR", "action": "Fire", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "8ecac974-4860-4284-b0e9-66a740b86b5a", "path": "<Joystick>/stick/x", "interactions": "", "processors": "", "groups": "Joystick;Touch;Gamepad;Keyboard&Mouse", "action": "HorizontalAxis", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "3be517a2-2003-4b80-8c32-1feede6d323a", "path": "<Gamepad>/leftStick/x", "interactions": "", "processors": "", "groups": "Gamepad", "action": "HorizontalAxis", "isComposite": false, "isPartOfComposite": false},
                {"name": "Keys", "id": "9ce42afc-4f97-48e4-baca-1329f2fe504c", "path": "1DAxis", "interactions": "", "processors": "", "groups": "", "action": "HorizontalAxis", "isComposite": true, "isPartOfComposite": false},
                {"name": "negative", "id": "1a77e5ab-4f69-4160-9743-551bddc999ec", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "HorizontalAxis", "isComposite": false, "isPartOfComposite": true},
                {"name": "negative", "id": "bf6742ae-5ab0-4caf-9173-6b81c61c09b6", "path": "<Keyboard>/leftArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "HorizontalAxis", "isComposite": false, "isPartOfComposite": true},
                {"name": "positive", "id": "5ca255d4-a501-41ac-84fb-521d9c214574", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "HorizontalAxis", "isComposite": false, "isPartOfComposite": true},
                {"name": "positive", "id": "6323bbd4-35d9-49a1-b4f5-de4b02d2c524", "path": "<Keyboard>/rightArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "HorizontalAxis", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "22196da8-fe57-43f1-9c49-5d09bd275826", "path": "<Joystick>/stick/y", "interactions": "", "processors": "", "groups": "Joystick;Touch;Gamepad;Keyboard&Mouse", "action": "VerticalAxis", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "fa4dbb06-a07a-462b-b0ab-4efd7fdd29d4", "path": "<Gamepad>/leftStick/y", "interactions": "", "processors": "", "groups": "Gamepad", "action": "VerticalAxis", "isComposite": false, "isPartOfComposite": false},
                {"name": "Keys", "id": "26db91e1-4d3f-41bb-8256-aad3dca0ba32", "path": "1DAxis", "interactions": "", "processors": "", "groups": "", "action": "VerticalAxis", "isComposite": true, "isPartOfComposite": false},
                {"name": "negative", "id": "8a2e420d-9bc1-421e-ac1c-f05e766daf56", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "VerticalAxis", "isComposite": false, "isPartOfComposite": true},
                {"name": "negative", "id": "3223ffa7-7a2f-49a5-a48c-eb72ffae21e8", "path": "<Keyboard>/downArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "VerticalAxis", "isComposite": false, "isPartOfComposite": true},
                {"name": "positive", "id": "12847d17-d6f1-426f-9d2c-f55d7a5c991f", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "VerticalAxis", "isComposite": false, "isPartOfComposite": true},
                {"name": "positive", "id": "c88739c7-0574-4032-bc33-ef3af8aef69c", "path": "<Keyboard>/upArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "VerticalAxis", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "3bd9c83f-302b-4bdd-84dc-ced03cf64f6b", "path": "<Keyboard>/space", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "SwitchDirection", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "84b61b86-61da-4b8a-9430-5500b2085657", "path": "<Gamepad>/buttonNorth", "interactions": "", "processors": "", "groups": "Gamepad", "action": "SwitchDirection", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "2f49dd34-6ab9-4215-adbb-490b228379d6", "path": "<Keyboard>/e", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MoveKnifeForward", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "54eff3bb-4de0-4220-9966-0a129e4aa690", "path": "<Gamepad>/rightShoulder", "interactions": "", "processors": "", "groups": "Gamepad", "action": "MoveKnifeForward", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "9daf0f88-8174-4200-af45-6f4e77282671", "path": "<Keyboard>/q", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MoveKnifeBack", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "fa5ab5f6-8868-4ab1-8f64-7b85f0fda5ff", "path": "<Gamepad>/leftShoulder", "interactions": "", "processors": "", "groups": "Gamepad", "action": "MoveKnifeBack", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "f1186677-fab2-4dd2-91f2-5fed5d83ec01", "path": "<Mouse>/scroll/y", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "OrbitStep", "isComposite": false, "isPartOfComposite": false}
            ]
        },
        {
            "name": "UI",
            "id": "acae08a3-78e5-475b-80cc-464feb5ae251",
            "actions": [
                {"name": "Navigate", "type": "PassThrough", "id": "19ccebb9-454d-4a98-b06b-de0a86c52fc3", "expectedControlType": "Vector2", "processors": "", "interactions": ""},
                {"name": "Submit", "type": "PassThrough", "id": "cde4c40a-62b5-4253-9904-4888571cc5a5", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "Cancel", "type": "PassThrough", "id": "5cb54e9e-02a9-4510-bad6-701d918e0a78", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "Point", "type": "PassThrough", "id": "1ff32200-e8d0-486a-918f-364dabf977fd", "expectedControlType": "Vector2", "processors": "", "interactions": ""},
                {"name": "Click", "type": "PassThrough", "id": "fa131af6-bbc1-40c9-96fb-22e99097b8ad", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "ScrollWheel", "type": "PassThrough", "id": "47f5e8cc-4bff-4181-8056-38997b6b3a5d", "expectedControlType": "Vector2", "processors": "", "interactions": ""},
                {"name": "MiddleClick", "type": "PassThrough", "id": "a1643c56-2b7e-4a18-81f7-e05fb3df9869", "expectedControlType": "", "processors": "", "interactions": ""},
                {"name": "RightClick", "type": "PassThrough", "id": "8a01362c-09d7-4678-a850-217c7f164ee6", "expectedControlType": "", "processors": "", "interactions": ""},
                {"name": "TrackedDevicePosition", "type": "PassThrough", "id": "a09adacf-d16b-499e-8ffb-f6a682ec2056", "expectedControlType": "Vector3", "processors": "", "interactions": ""},
                {"name": "TrackedDeviceOrientation", "type": "PassThrough", "id": "40767f05-ac72-47c1-9846-9498b8f64258", "expectedControlType": "Quaternion", "processors": "", "interactions": ""}
            ],
            "bindings": [
                {"name": "Gamepad", "id": "ff2a33a8-e118-49f0-8be6-f9ec9f2e2be9", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Navigate", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "06a56ea9-f2b6-4c7f-8603-038a6b54fed5", "path": "<Gamepad>/leftStick/up", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "up", "id": "1ef3aa7a-1f48-4fe4-af73-ff06fe7999c6", "path": "<Gamepad>/rightStick/up", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "3f290fb5-0832-4afb-86ab-4dd30004e2fe", "path": "<Gamepad>/leftStick/down", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "3719ab1f-e491-47b8-9d18-e71166c36785", "path": "<Gamepad>/rightStick/down", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "a293ec98-1d75-4084-9244-03c65414a6b7", "path": "<Gamepad>/leftStick/left", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "2231f171-65ae-421a-86da-a8f01ab7abdc", "path": "<Gamepad>/rightStick/left", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "bbf320d6-26f4-49c8-8e4e-64f542b1a46c", "path": "<Gamepad>/leftStick/right", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "c2a9158a-aa96-4675-8e24-147984b0054e", "path": "<Gamepad>/rightStick/right", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "9f005c76-9871-429d-a4aa-2f8cca7dedef", "path": "<Gamepad>/dpad", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": false},
                {"name": "Joystick", "id": "fc63073c-d624-4054-bcc7-a5e98c517e43", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Navigate", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "68117bda-0cba-4754-8e30-8a1577d384dc", "path": "<Joystick>/stick/up", "interactions": "", "processors": "", "groups": "Joystick", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "30c1c0fc-3212-4fb1-800c-83656e27cf22", "path": "<Joystick>/stick/down", "interactions": "", "processors": "", "groups": "Joystick", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "d51df58f-b3fa-42b5-ad0d-749756f65a1a", "path": "<Joystick>/stick/left", "interactions": "", "processors": "", "groups": "Joystick", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "91ea50ec-d16e-4c43-8c7c-55c7b17841ca", "path": "<Joystick>/stick/right", "interactions": "", "processors": "", "groups": "Joystick", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "Keyboard", "id": "e53a6d8f-3f62-40f2-ace0-43c17df1dda6", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Navigate", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "fec9d260-97c2-4009-894d-dde370283cf8", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "up", "id": "4860679a-0c31-4a7c-b9a1-323ffb0d4d53", "path": "<Keyboard>/upArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "fa7de218-b6bd-46d5-afe4-dbc6e8baef90", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "d5aeca5e-c165-4730-bcf4-1466c5e48de8", "path": "<Keyboard>/downArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "1d5ebb6d-3050-454e-9d5e-860f2c23ba00", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "82ec3089-854c-4193-8f8d-85960f78af1c", "path": "<Keyboard>/leftArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "0ed50c86-0037-4802-8925-1648b0da094f", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "c1b125fe-4c31-44e7-9ee9-03382bcd2fb9", "path": "<Keyboard>/rightArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "e61416d3-0a10-41f0-892d-b4b0dd80f381", "path": "*/{Submit}", "interactions": "", "processors": "", "groups": "", "action": "Submit", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "708e31b7-7d02-4586-a6fd-a96ed10a2714", "path": "*/{Cancel}", "interactions": "", "processors": "", "groups": "", "action": "Cancel", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "6fc2d12d-d106-4bb5-a57d-303248afa439", "path": "<Mouse>/position", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Point", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "23a34df0-5679-4238-9b90-07b4b0042371", "path": "<Pen>/position", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Point", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "152fe4b5-e707-44b2-9826-36983c20feaa", "path": "<Touchscreen>/touch*/position", "interactions": "", "processors": "", "groups": "Touch", "action": "Point", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "f85f911d-c7cb-440f-8b3e-5d5bdf7862b9", "path": "<Mouse>/leftButton", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Click", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "566836b1-5c2f-48b9-b162-e530a3659fc7", "path": "<Pen>/tip", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Click", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "a7bc130d-0242-4c7d-95ac-a8a85bbf5b9b", "path": "<Touchscreen>/touch*/press", "interactions": "", "processors": "", "groups": "Touch", "action": "Click", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "13e0076d-192e-4455-a69b-0b5381c4dde4", "path": "<XRController>/trigger", "interactions": "", "processors": "", "groups": "XR", "action": "Click", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "12dfc548-6e3c-4ef1-961f-1c2190a5d9b6", "path": "<Mouse>/scroll", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "ScrollWheel", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "7557f95e-c01f-4dc4-ad68-85b8f76bd21e", "path": "<Mouse>/middleButton", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MiddleClick", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "512640be-6f9f-4f83-97ae-29d12746f29a", "path": "<Mouse>/rightButton", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "RightClick", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "c7d5aea1-aa9b-4f68-b99d-8acaa8c85869", "path": "<XRController>/devicePosition", "interactions": "", "processors": "", "groups": "XR", "action": "TrackedDevicePosition", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "ae7d32ea-40e0-4c42-87f2-be79a3af1a39", "path": "<XRController>/deviceRotation", "interactions": "", "processors": "", "groups": "XR", "action": "TrackedDeviceOrientation", "isComposite": false, "isPartOfComposite": false}
            ]
        }
    ],
    "controlSchemes": [
        {"name": "Keyboard&Mouse", "bindingGroup": "Keyboard&Mouse", "devices": [{"devicePath": "<Keyboard>", "isOptional": false, "isOR": false}, {"devicePath": "<Mouse>", "isOptional": false, "isOR": false}]},
        {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": [{"devicePath": "<Gamepad>", "isOptional": false, "isOR": false}]},
        {"name": "Touch", "bindingGroup": "Touch", "devices": [{"devicePath": "<Touchscreen>", "isOptional": false, "isOR": false}]},
        {"name": "Joystick", "bindingGroup": "Joystick", "devices": [{"devicePath": "<Joystick>", "isOptional": false, "isOR": false}]},
        {"name": "XR", "bindingGroup": "XR", "devices": [{"devicePath": "<XRController>", "isOptional": false, "isOR": false}]}
    ]
})json";

}  // namespace bw
