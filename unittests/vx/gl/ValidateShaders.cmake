# Compiles and links every program below SHADERS with VALIDATOR, under each head that vx::gl::Program writes.
# Mesa forgives much that other drivers do not.

function(validate program vertex_head fragment_head)
    file(READ ${SHADERS}/${program}.vs vertex)
    file(READ ${SHADERS}/${program}.fs fragment)
    file(WRITE shader.vert "${vertex_head}${vertex}")
    file(WRITE shader.frag "${fragment_head}${fragment}")
    execute_process(COMMAND ${VALIDATOR} -d -l shader.vert shader.frag RESULT_VARIABLE failed OUTPUT_VARIABLE log)
    if(failed)
        message(SEND_ERROR "${program} fails under\n${vertex_head}${log}")
    endif()
endfunction()

function(validate_everywhere program precision)
    validate(${program} "" "")
    foreach(version 330 410 420 430 440 450 460)
        validate(${program} "#version ${version} core\n" "#version ${version} core\n")
    endforeach()
    foreach(version 300 310 320)
        set(head "#version ${version} es\nprecision ${precision} float;\n")
        set(samplers "precision mediump sampler2D;\nprecision mediump sampler3D;\nprecision mediump sampler2DShadow;\n")
        validate(${program} "${head}" "${head}${samplers}")
    endforeach()
endfunction()

validate_everywhere(common/fsq mediump)
validate_everywhere(ocean/skylight highp)
validate_everywhere(ocean/specular highp)
