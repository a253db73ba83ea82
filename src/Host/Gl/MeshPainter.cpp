/*
 * Turns batches into instanced draw calls. `SetInstances` fills one shared buffer, and each `Draw`
 * binds its mesh, points the instance attributes at the batch's part of that buffer and adds to
 * the statistics. The caller chooses the program and must set the instances first.
 */
#include "Host/Gl/MeshPainter.h"

#include <cstddef>

#include "Engine/Render/Mesh.h"

namespace Furrow::Host {
namespace {

constexpr GLuint VertexAttributes = 3;
constexpr GLuint InstanceAttributes = 5;
// An instance reaches the shader as five `Vec4` attributes, so a change to its layout must change
// the count above too.
static_assert(sizeof(Render::Instance) == InstanceAttributes * sizeof(Vec4));

template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

} // namespace

void MeshPainter::SetInstances(std::span<const Render::Instance> instances) {
    Upload(GL_ARRAY_BUFFER, _instances, instances, GL_STREAM_DRAW);
}

void MeshPainter::Bind(const Render::Mesh& mesh) {
    using Render::Vertex;
    // Buffers are made only for an id not seen before. New contents under a known id are not
    // uploaded, so a changed mesh needs a new id.
    const auto [place, isNew] = _meshes.try_emplace(mesh.Id);
    // Must come before the uploads, because the vertex array records which index buffer is bound.
    glBindVertexArray(place->second.Layout);
    if (!isNew) return;
    Upload<Vertex>(GL_ARRAY_BUFFER, place->second.Vertices, mesh.Vertices, GL_STATIC_DRAW);
    Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, place->second.Indices, mesh.Indices, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, Position)));
    glVertexAttribPointer(1, 4, GL_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, Normal)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, Rgb)));
    for (GLuint index = 0; index < VertexAttributes + InstanceAttributes; ++index) glEnableVertexAttribArray(index);
}

void MeshPainter::Draw(const Render::Batch& batch, int repeats) {
    Bind(*batch.Mesh);
    // ES 3.0 has no first instance, so the attributes are pointed at it.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint index = 0; index < InstanceAttributes; ++index) {
        // An instance is 80 bytes, so attribute 2 of a batch whose `First` is 3 starts at 3 * 80 +
        // 2 * 16 = 272.
        const std::size_t offset = batch.First * sizeof(Render::Instance) + index * sizeof(Vec4);
        glVertexAttribPointer(VertexAttributes + index, 4, GL_FLOAT, GL_FALSE, sizeof(Render::Instance),
                              BufferOffset(offset));
        // The attributes advance once per so many copies: with 8 repeats, copies 0 to 7 all read
        // the first instance.
        glVertexAttribDivisor(VertexAttributes + index, static_cast<GLuint>(repeats));
    }
    // Mirroring reverses the winding, so the front face is swapped to keep culling the back.
    glFrontFace(batch.Mirrored ? GL_CCW : GL_CW);
    const int copies = static_cast<int>(batch.Count) * repeats;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.Mesh->Indices.size()), GL_UNSIGNED_INT, nullptr,
                            copies);
    ++Statistics.DrawCalls;
    Statistics.Triangles += static_cast<int>(batch.Mesh->TriangleCount()) * copies;
}

void MeshPainter::Draw(std::span<const Render::Batch> batches) {
    for (const Render::Batch& batch : batches) Draw(batch);
}

} // namespace Furrow::Host
