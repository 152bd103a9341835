#include "Vantor/Render/CommandBuffer.h"

namespace Vantor {

void CommandBuffer::Add(Command command) {
    if (!disposed) list.push_back(command);
}

void CommandBuffer::GetTemporaryRT(int32_t id, int32_t width, int32_t height, int32_t depthBuffer, FilterMode filter) {
    Command command;
    command.kind = Command::Kind::GetTemporary;
    command.id = id;
    command.width = width;
    command.height = height;
    command.depthBuffer = depthBuffer;
    command.filter = filter;
    Add(command);
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination) {
    Blit(source, destination, {1.0f, 1.0f}, {0.0f, 0.0f});
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination, Vector2 scale,
                         Vector2 offset) {
    Command command;
    command.kind = Command::Kind::Copy;
    command.source = source;
    command.destination = destination;
    command.scale = scale;
    command.offset = offset;
    Add(command);
}

void CommandBuffer::ReleaseTemporaryRT(int32_t id) {
    Command command;
    command.kind = Command::Kind::ReleaseTemporary;
    command.id = id;
    Add(command);
}

void CommandBuffer::Dispose() {
    list.clear();
    disposed = true;
}

}  // namespace Vantor
