/*
 * Writes a workbook's bytes into a compound file through libgsf, behind one exported C function.
 * The data passes through three stacked outputs: the stream goes into the container, which goes
 * into a sink over the caller's file. They are closed from the inside out, and the first failure
 * ends the work with its reason.
 */
#include "export/WriterModule.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

using tendrilo::WriteFailure;

// Called right after the failing call, while errno still tells why.
WriteFailure outputError(GsfOutput* output) {
    const int error = errno;
    const GError* gerror = gsf_output_error(output);
    if (!gerror)
        return tendrilo::systemFailure(error);
    return {error, QString::fromUtf8(gerror->message)};
}

std::optional<WriteFailure> writeCompoundFile(int descriptor, const QByteArray& workbook) {
    static const bool initialised = [] {
        gsf_init();
        return true;
    }();
    Q_UNUSED(initialised);

    // Closing the sink closes its descriptor, so it gets a duplicate and the caller's stays open.
    // Both share one file position.
    const int own = dup(descriptor);
    FILE* stdio = own < 0 ? nullptr : fdopen(own, "wb");
    if (!stdio) {
        // Saved first, since close() may change errno.
        const int error = errno;
        if (own >= 0)
            close(own);
        return tendrilo::systemFailure(error);
    }
    // The sink closes `stdio` when it is closed.
    const GObjectPtr<GsfOutput> sink(gsf_output_stdio_new_FILE("Workbook", stdio, FALSE));
    const GObjectPtr<GsfOutfile> container(gsf_outfile_msole_new(sink.get()));
    const GObjectPtr<GsfOutput> stream(gsf_outfile_new_child(container.get(), "Workbook", FALSE));
    if (!gsf_output_write(stream.get(), size_t(workbook.size()),
                          reinterpret_cast<const guint8*>(workbook.constData())) ||
        !gsf_output_close(stream.get()))
        return outputError(stream.get());
    // The container completes its own structures on closing, so this can fail even after the
    // stream was written whole.
    if (!gsf_output_close(GSF_OUTPUT(container.get())))
        return outputError(GSF_OUTPUT(container.get()));
    // Closing the container may have closed the sink already; it is closed here only if not.
    if (!gsf_output_is_closed(sink.get()) && !gsf_output_close(sink.get()))
        return outputError(sink.get());
    return std::nullopt;
}

} // namespace

extern "C" Q_DECL_EXPORT bool tendrilo_writeCompoundFile(int descriptor, const QByteArray& workbook,
                                                         WriteFailure& failure) {
    return tendrilo::succeeded(writeCompoundFile(descriptor, workbook), failure);
}
