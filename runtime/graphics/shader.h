#pragma once
// Shaders by name. The renderer has no programmable shaders, so each shader is a pass computed
// on the pixels of a surface when that surface is drawn: while a shader is set, every
// Draw_Surface* reads the surface, runs the pass and draws the result. Other drawing is not
// affected. The shaders are "shd_gaussian_horizontal" and "shd_gaussian_vertical", one-axis
// Gaussian blurs with the parameters "resolution" (w, h) and "blur_amount".

#include <string_view>

namespace rt {

// -1 when missing.
int Shader_Find(std::string_view name);
// Sets a parameter of the shader; false for an unknown shader or parameter.
bool Shader_SetUniform(int shader, std::string_view name, double value);
bool Shader_SetUniform(int shader, std::string_view name, double x, double y);
void Shader_Set(int shader);
void Shader_Reset();
int Shader_Current();

}  // namespace rt
